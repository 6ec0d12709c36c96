#pragma once

#include "SoakOptions.h"
#include "SoakProbes.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSet>
#include <memory>
#include <vector>

namespace app
{
class Session;
}

namespace soak
{

// The rows of every probe as one workstation alone found them, by probe index.
using ReferenceRows = std::vector<QStringList>;

// One simulated workstation: its own login, workstation number, data folder and windows. It
// opens, works in and closes windows in an order its seed decides, until the time is up; then
// it closes everything and signs off as the exit command does.
class SoakWorkstation
{
public:
    SoakWorkstation(int index, const SoakOptions& options, const ReferenceRows& reference);
    ~SoakWorkstation();

    void run(QDeadlineTimer until);

    const QMap<QString, int>& operations() const { return m_operations; }
    const QStringList& errors() const { return m_errors; }
    // Every workstation number this workstation logged in with.
    const QSet<QString>& numbers() const { return m_numbers; }
    QString dataFolder() const { return m_dataFolder; }

private:
    bool login();
    void logout();
    void openWindow();
    void workIn(results::CommandSet& window);
    void closeWindow(size_t index);
    void handOverToEquivalents(const results::HandOver& marks);
    void compareWithReference(int probe, results::CommandSet* window);
    results::WindowContext context(app::WindowKind kind) const;
    void count(const QString& operation) { ++m_operations[operation]; }
    void fail(const QString& what);

    int m_index;
    const SoakOptions& m_options;
    const ReferenceRows& m_reference;
    QString m_dataFolder;
    QRandomGenerator m_random;
    std::unique_ptr<app::Session> m_session;
    std::vector<std::unique_ptr<results::CommandSet>> m_windows;
    QMap<QString, int> m_operations;
    QStringList m_errors;
    QSet<QString> m_numbers;
};

// Logs in as a workstation of the soak run ("soak-N" is its computer name).
std::unique_ptr<app::Session> soakLogin(const QString& computer, const SoakOptions& options,
                                        const QString& dataFolder, QString* problem);

} // namespace soak
