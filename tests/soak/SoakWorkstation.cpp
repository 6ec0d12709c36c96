/*
 * Drives one simulated workstation of the soak. run logs in, then, until its deadline, draws a
 * number from 0 to 99 on each pass to open a probe window, work in an open one, close one, or sign
 * off and back on, and it refreshes the session's presence on its own timer. Each probe window's
 * shown rows are checked against the rows one workstation alone found, and a hand-over to
 * equivalents may add an equivalents window to the same list. Failures never stop the loop:
 * exceptions and database failures become messages in the error list, and each command done is
 * counted by name.
 */
#include "SoakWorkstation.h"

#include "app/Session.h"
#include "app/TextTable.h"
#include "data/GradeQueries.h"
#include "db/ResultSet.h"
#include "equivalents/EquivalentsWindow.h"
#include "shell/ShellCaptions.h"

#include <QDir>
#include <functional>

namespace soak
{
namespace
{

// More windows than a user keeps open at once would only lengthen every pass over them.
constexpr size_t MostWindowsOpen = 4;
// The program refreshes its presence about once a minute; the soak does it more often, so that
// a slow machine never lets another workstation take this one for gone.
constexpr int HeartbeatMilliseconds = 20000;

// Filters and finds a user types, through the condition builders of the dialogs.
QStringList conditions()
{
    // Built anew on each call; anyCondition in workIn picks one of these four with the
    // workstation's own generator, so the choice repeats for a given seed.
    return {data::designationCondition(QStringLiteral("1*")),
            data::designationCondition(QStringLiteral("X*")),
            data::countryCondition({QStringLiteral("CZE")}),
            data::countryCondition({QStringLiteral("DEU"), QStringLiteral("USA")})};
}

// DbError is derived from std::exception here, so the cast tells the two apart. A database error
// shows the server's message with the failing statement in brackets; any other exception shows
// only its what() text, read in the local 8-bit encoding.
QString describe(const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
        return dbError->serverMessage() + QStringLiteral(" [") + dbError->statement() +
               QLatin1Char(']');
    return QString::fromLocal8Bit(error.what());
}

} // namespace

std::unique_ptr<app::Session> soakLogin(const QString& computer, const SoakOptions& options,
                                        const QString& dataFolder, QString* problem)
{
    // The identity pairs the program name with the computer name, so each "soak-N" signs in as a
    // computer of its own.
    app::SessionConfig config;
    config.identity = {QStringLiteral("BREX 32"), computer};
    config.programVersion = app::programRevision();
    config.dataFolder = dataFolder;
    auto session = std::make_unique<app::Session>(config);
    // A set value means the login was refused. Its kind and detail go into problem, which
    // therefore must not be null, and nullptr is returned.
    if (const auto refused = session->PripojDatabazi(
            options.server, data::databaseName(data::DatabaseKind::Ferrous))) {
        *problem = QStringLiteral("login refused (kind %1): %2")
                       .arg(static_cast<int>(refused->kind))
                       .arg(refused->detail);
        return nullptr;
    }
    return session;
}

// The generator's seed is seed * 1000003 + index, cut to 32 bits. For example, seed 11 and index 2
// give 11000035, so the workstations of one run choose differently, while a rerun with the same
// seed repeats every choice.
SoakWorkstation::SoakWorkstation(int index, const SoakOptions& options,
                                 const ReferenceRows& reference)
    : m_index(index), m_options(options), m_reference(reference),
      m_dataFolder(QDir(options.dataFolder).filePath(QStringLiteral("soak-%1").arg(index))),
      m_random(static_cast<quint32>(options.seed * 1000003u + static_cast<quint64>(index)))
{
    // Each workstation gets its own folder "soak-N" under the options' data folder, made here
    // before any login writes into it.
    QDir().mkpath(m_dataFolder);
}

SoakWorkstation::~SoakWorkstation() = default;

void SoakWorkstation::fail(const QString& what)
{
    // Errors are only collected, each prefixed with the workstation index; nothing here ends the
    // run.
    m_errors << QStringLiteral("workstation %1: %2").arg(m_index).arg(what);
}

results::WindowContext SoakWorkstation::context(app::WindowKind kind) const
{
    return {&m_session->cnCon(),
            m_session->Uzivatel(),
            app::JazykData(app::currentLanguage()),
            m_session->tempFolder(),
            10,
            kind};
}

bool SoakWorkstation::login()
{
    QString problem;
    m_session =
        soakLogin(QStringLiteral("soak-%1").arg(m_index), m_options, m_dataFolder, &problem);
    if (!m_session) {
        fail(problem);
        return false;
    }
    // A new login may bring a new workstation number, so each one is kept, a repeat only once, for
    // the search for leftovers after the run.
    m_numbers << m_session->Uzivatel();
    count(QStringLiteral("login"));
    return true;
}

void SoakWorkstation::logout()
{
    // Windows are unloaded from the last to the first before the session closes. Their context
    // points at the session's connection, so none may outlive m_session.
    while (!m_windows.empty())
        closeWindow(m_windows.size() - 1);
    m_session->close();
    m_session.reset();
    count(QStringLiteral("exit"));
}

void SoakWorkstation::run(QDeadlineTimer until)
{
    if (!login())
        return;
    // The first refresh is due 20 s after login. The timer is checked only between steps, so a
    // long step delays it.
    QDeadlineTimer heartbeat(HeartbeatMilliseconds);
    while (!until.hasExpired()) {
        if (heartbeat.hasExpired()) {
            m_session->heartbeat();
            heartbeat.setRemainingTime(HeartbeatMilliseconds);
        }
        // With no window open, a window is always opened. Otherwise picks 0–24 open another while
        // fewer than four are open, 0–84 work in a random window, 85–97 close one, and 98–99 sign
        // off. For example, pick 10 with four windows open falls through to working in one.
        const int pick = m_random.bounded(100);
        try {
            if (m_windows.empty() || (pick < 25 && m_windows.size() < MostWindowsOpen))
                openWindow();
            else if (pick < 85)
                workIn(*m_windows[m_random.bounded(static_cast<quint32>(m_windows.size()))]);
            else if (pick < 98)
                closeWindow(m_random.bounded(static_cast<quint32>(m_windows.size())));
            else {
                // A sign-off mid-run closes every window before the fresh login. If that login
                // fails, the run ends here, because the final logout would reset a session that is
                // no longer there.
                logout();
                if (!login())
                    return;
            }
        } catch (const std::exception& error) {
            // The failed step is recorded and the next pass goes on with the windows and session
            // as that step left them.
            fail(describe(error));
        }
    }
    // At the deadline, everything still open is closed and the session signs off.
    logout();
}

void SoakWorkstation::openWindow()
{
    // The probe index also selects that probe's reference rows in m_reference.
    const int probe = m_random.bounded(static_cast<int>(probes().size()));
    auto window =
        openProbe(probes()[static_cast<size_t>(probe)], context(app::WindowKind::GradeTable),
                  [this](const QString& description) { fail(description); });
    count(QStringLiteral("open ") + probes()[static_cast<size_t>(probe)].name());
    // The comparison runs even when openProbe gave no window. An empty row list then differs from
    // any non-empty reference, so a window that failed to open is reported.
    compareWithReference(probe, window.get());
    if (!window)
        return;
    // Marks handed over from this window open an equivalents window that joins m_windows and takes
    // part in later steps like any other.
    window->setHandOverOpener(
        results::HandOverTarget::EquivalentsBySimilarity,
        [this](const results::HandOver& marks) { handOverToEquivalents(marks); });
    m_windows.push_back(std::move(window));
}

void SoakWorkstation::compareWithReference(int probe, results::CommandSet* window)
{
    const QStringList rows = window ? shownRows(*window) : QStringList();
    const QStringList& expected = m_reference[static_cast<size_t>(probe)];
    if (rows == expected)
        return;
    int first = 0;
    // This finds the first differing row. For example, rows [a,b,c] against expected [a,x] stop at
    // 1 and report "b instead of x". When one list is a prefix of the other, first is the shorter
    // length, and value() gives an empty string for the missing side.
    while (first < rows.size() && first < expected.size() && rows[first] == expected[first])
        ++first;
    fail(QStringLiteral("%1 showed %2 rows where one workstation alone found %3; the first "
                        "difference is at row %4 (%5 instead of %6)")
             .arg(probes()[static_cast<size_t>(probe)].name())
             .arg(rows.size())
             .arg(expected.size())
             .arg(first)
             .arg(rows.value(first), expected.value(first)));
}

// One of the ten steps is picked uniformly. A step tied to a button runs only when that button is
// both visible and enabled, so a command the window does not offer is skipped and left uncounted.
void SoakWorkstation::workIn(results::CommandSet& window)
{
    // The commands a user gives a result window, each behind the toolbar button (and so the
    // menu item) that offers it; none for marking the current row, which is always offered.
    struct Step {
        const char* name;
        const char* button;
        std::function<void()> run;
    };
    // conditions() is built twice per call: once for the bound, once for the pick.
    const auto anyCondition = [this] {
        return conditions()[m_random.bounded(static_cast<int>(conditions().size()))];
    };
    const Step steps[] = {
        {"filter", "tlbFil", [&] { window.Predej(anyCondition()); }},
        {"back to the base table", "tlbZaklTab", [&] { window.ZaklTab(); }},
        {"mark", nullptr,
         [&] {
             // An empty or absent result table is left unmarked; otherwise a uniformly chosen row
             // becomes current and is marked.
             if (window.rows() && window.rows()->rowCount() > 0) {
                 window.setCurrentRow(m_random.bounded(window.rows()->rowCount()));
                 window.Oznac_Jeden();
             }
         }},
        {"mark all", "tlbOzVse", [&] { window.OzVse(); }},
        {"unmark all", "tlbOdVse", [&] { window.OdVse(); }},
        {"show marked", "tlbZobOzn", [&] { window.ToggleShowMarked(!window.showingMarked()); }},
        {"sort", "tlbSetr", [&] { window.SetrX(); }},
        {"find", "tlbVyhl",
         [&] {
             // Find mode is switched on, searched with a random condition, and then either moved
             // to the next match or ended without a result. It is always switched off again, so
             // the window leaves this step as it entered.
             window.ToggleFind(true);
             if (window.Otevri_Vyhl_Rec(anyCondition()) == results::FindResult::Found)
                 window.Najdi_Dalsi();
             else
                 window.endFindWithoutResult();
             window.ToggleFind(false);
         }},
        {"hand over to equivalents", nullptr,
         [&] {
             // This step has no button entry, so it checks for itself whether the window offers
             // the hand-over.
             if (window.offersHandOver(results::HandOverTarget::EquivalentsBySimilarity))
                 window.handOver(results::HandOverTarget::EquivalentsBySimilarity);
         }},
        // F3 reaches the report wherever its button is shown.
        {"hand over to the report", nullptr,
         [&] {
             // The report's argument is a coin flip between true and false.
             if (window.toolbar().visible(QStringLiteral("tlbTiskSes")))
                 window.handOverToReport(m_random.bounded(2) == 0);
         }},
    };
    const Step& step = steps[m_random.bounded(static_cast<int>(std::size(steps)))];
    if (step.button && !(window.toolbar().visible(QLatin1String(step.button)) &&
                         window.toolbar().enabled(QLatin1String(step.button))))
        return;
    step.run();
    // Only steps past the button check are counted. Mark and both hand-overs are counted even when
    // their own check let them do nothing.
    count(QLatin1String(step.name));
}

void SoakWorkstation::handOverToEquivalents(const results::HandOver& marks)
{
    // The equivalents window shares this workstation's context and reports database failures
    // through fail. It is kept only if opening from the marks found something, and, on a coin
    // flip, only if the similarity search did not fail as well.
    auto window = std::make_unique<equivalents::EquivalentsWindow>(
        context(equivalents::windowKindOf(equivalents::EquivalentsWindow::Kind::Similarity)),
        equivalents::EquivalentsWindow::Kind::Similarity,
        results::GradeTableCountries::all(data::DatabaseKind::Ferrous));
    QObject::connect(window.get(), &results::CommandSet::databaseFailed,
                     [this](const QString& description) { fail(description); });
    if (window->openFromMarks(marks) != equivalents::EquivalentsWindow::Outcome::Found)
        return;
    // The search by similarity, now and then: cheap on a soak database, it builds the window's
    // found tables through the full-text table while the neighbours change the schema.
    if (m_random.bounded(2) == 0 &&
        window->Ekviv({}) == equivalents::EquivalentsWindow::Outcome::Failed)
        return;
    m_windows.push_back(std::move(window));
}

void SoakWorkstation::closeWindow(size_t index)
{
    // The window is unloaded before it leaves the list and is destroyed.
    m_windows[index]->unload();
    m_windows.erase(m_windows.begin() + static_cast<std::ptrdiff_t>(index));
    count(QStringLiteral("close"));
}

} // namespace soak
