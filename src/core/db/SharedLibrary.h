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

// A library's table of functions as loaded: failure says why it cannot be used, and is empty
// when every function was found.
template <typename Functions> struct LoadedFunctions {
    Functions functions{};
    QString failure;
};

// A library as the user is told about it when it cannot be used: its role ("the archive
// library"), its name and interface version (libarchive.so.13) and the package that brings it.
struct LibraryName {
    QString role;
    QString name;
    int version;
    QString package;
};

// Opens the library and fills its table with `resolveAll`; the failure names the library and
// what to install, or the functions an old version lacks.
template <typename Functions>
LoadedFunctions<Functions> loadFunctions(const LibraryName& library,
                                         void (*resolveAll)(SharedLibrary&, Functions&))
{
    LoadedFunctions<Functions> loaded;
    SharedLibrary opened(library.name, library.version);
    if (!opened.isLoaded()) {
        loaded.failure = QStringLiteral("%1 lib%2.so.%3 (%4; install the package %5)")
                             .arg(library.role, library.name)
                             .arg(library.version)
                             .arg(opened.errorString(), library.package);
        return loaded;
    }
    resolveAll(opened, loaded.functions);
    if (!opened.missing().isEmpty())
        loaded.failure = QStringLiteral("%1 %2, which lacks %3")
                             .arg(library.role, opened.fileName(), opened.missing());
    return loaded;
}

// The table loaded by `load` once for the whole run, thread-safely (one table type for each
// library); every call after the first is a plain read.
template <typename Functions>
const LoadedFunctions<Functions>& loadOnce(LoadedFunctions<Functions> (*load)())
{
    static const LoadedFunctions<Functions> loaded = load();
    return loaded;
}

} // namespace db
