#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>

namespace db
{

// A system library opened on first use instead of at the start of the program, and its
// functions looked up by name into a table. The library stays loaded for the whole run.
class SharedLibrary
{
public:
    SharedLibrary(const QString& name, int majorVersion)
        : m_library(std::make_unique<QLibrary>(name, majorVersion))
    {
        // Never unloaded: the QLibrary going leaves the library in memory for its functions.
        m_library->load();
    }

    bool isLoaded() const { return m_library->isLoaded(); }
    QString errorString() const { return m_library->errorString(); }
    QString fileName() const { return m_library->fileName(); }

    template <typename Function> void resolve(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(m_library->resolve(name));
        if (!function)
            m_missing << QString::fromLatin1(name);
    }
    // The names resolve did not find, comma-separated; empty when every one was found.
    QString missing() const { return m_missing.join(QStringLiteral(", ")); }

private:
    std::unique_ptr<QLibrary> m_library;
    QStringList m_missing;
};

} // namespace db
