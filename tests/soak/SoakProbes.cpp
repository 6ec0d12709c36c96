/*
 * Holds the fixed list of searches that the soak workstations repeat, and opens the result window
 * for each one. openProbe picks the window kind from the probe and builds the window with the
 * probe's country choice. It then connects the window's databaseFailed signal to the caller's sink
 * before running the search. An empty result unloads the window and returns null. shownRows turns
 * a window's result rows into "country key" strings, so runs can be compared as plain text.
 */
#include "SoakProbes.h"

#include "equivalents/CompositionEntry.h"
#include "equivalents/FoundStandardsWindow.h"
#include "results/GradeTable.h"
#include "search/SearchWindow.h"

#include "db/ResultSet.h"

namespace soak
{
namespace
{

constexpr auto Ferrous = data::DatabaseKind::Ferrous;

results::GradeTableCountries countriesOf(const Probe& probe)
{
    // The result of fromChoice is dereferenced without a check, so every country string in
    // probes() must be one that fromChoice accepts.
    return *results::GradeTableCountries::fromChoice(Ferrous, probe.countries);
}

// "C=0,1-0,3" limits, as the user types them into the composition entry.
equivalents::CompositionEntry compositionEntry(const QStringList& limits)
{
    // Each limit is split at the first '=' into an element and a range, then the range is split at
    // the first '-' into minimum and maximum. "C=0,1-0,3" gives "0,1" and "0,3", with decimal
    // commas kept as text. "Ni=8-" gives minimum "8" and an empty maximum.
    equivalents::CompositionEntry entry(data::elementList(Ferrous));
    for (const QString& limit : limits) {
        const QString element = limit.section(QLatin1Char('='), 0, 0);
        const QString range = limit.section(QLatin1Char('='), 1);
        const int row = entry.rowOf(element);
        entry.setLimit(row, equivalents::LimitColumn::Minimum,
                       range.section(QLatin1Char('-'), 0, 0));
        entry.setLimit(row, equivalents::LimitColumn::Maximum, range.section(QLatin1Char('-'), 1));
    }
    return entry;
}

// The sink is connected before any search runs, so failures during the search itself reach it.
// Window must derive from results::CommandSet.
template <typename Window>
std::unique_ptr<Window> connected(std::unique_ptr<Window> window, const FailureSink& failed)
{
    QObject::connect(window.get(), &results::CommandSet::databaseFailed, failed);
    return window;
}

std::unique_ptr<results::CommandSet>
searchWindow(const Probe& probe, results::WindowContext context, const FailureSink& failed)
{
    // Every probe that is not Designation runs in Standard mode; only Designation and Standard
    // probes reach this function.
    const auto mode = probe.window == Probe::Window::Designation ? search::SearchMode::Designation
                                                                 : search::SearchMode::Standard;
    auto window = connected(
        std::make_unique<search::SearchWindow>(context, mode, countriesOf(probe)), failed);
    search::SearchCriteria criteria;
    // A designation search uses the first criterion. A standard search puts the first two criteria
    // into the second and third fields of SearchCriteria and leaves the first field empty. value()
    // gives an empty string for a missing entry.
    if (mode == search::SearchMode::Designation)
        criteria.designation = probe.criteria.value(0);
    else
        criteria = {QString(), probe.criteria.value(0), probe.criteria.value(1)};
    // A search that finds no rows is not a failure; the window is unloaded and null is returned.
    if (window->search(criteria) == 0) {
        window->unload();
        return nullptr;
    }
    return window;
}

} // namespace

QString Probe::name() const
{
    // The names are indexed by the enum's value, so their order must follow Probe::Window. For
    // example, the DIN probe is named "standard DIN  [*]", with two spaces because its second
    // criterion is empty.
    static const char* const windows[] = {"grade table", "designation", "standard", "composition"};
    return QStringLiteral("%1 %2 [%3]")
        .arg(QLatin1String(windows[static_cast<int>(window)]), criteria.join(QLatin1Char(' ')),
             countries);
}

const std::vector<Probe>& probes()
{
    using W = Probe::Window;
    // A choice of three countries shared by several probes, alongside "*" and a single country.
    const QString some = QStringLiteral("(zeme='CZE' OR zeme='DEU' OR zeme='AUT')");
    // Built once, on the first call. The reference pass records rows in this order, one entry per
    // probe.
    static const std::vector<Probe> all{
        {W::GradeTable, QStringLiteral("*"), {}},
        {W::GradeTable, some, {}},
        {W::GradeTable, QStringLiteral("(zeme='USA')"), {}},
        {W::Designation, QStringLiteral("*"), {QStringLiteral("X5CrNi*")}},
        {W::Designation, QStringLiteral("*"), {QStringLiteral("*Cr*")}},
        {W::Designation, some, {QStringLiteral("1*")}},
        {W::Designation, QStringLiteral("*"), {QStringLiteral("C45")}},
        {W::Standard, QStringLiteral("*"), {QStringLiteral("DIN"), QString()}},
        {W::Standard, some, {QStringLiteral("ČSN"), QStringLiteral("41 1*")}},
        {W::Standard, QStringLiteral("*"), {QStringLiteral("EN"), QStringLiteral("10088*")}},
        {W::Composition, QStringLiteral("*"), {QStringLiteral("C=0,1-0,3")}},
        {W::Composition, some, {QStringLiteral("Cr=16-20"), QStringLiteral("Ni=8-")}},
    };
    return all;
}

std::unique_ptr<results::CommandSet> openProbe(const Probe& probe, results::WindowContext context,
                                               const FailureSink& failed)
{
    switch (probe.window) {
    case Probe::Window::GradeTable: {
        // The kind is set only for grade tables; the other windows keep the kind the caller passed
        // in its context copy.
        context.kind = app::WindowKind::GradeTable;
        auto window =
            connected(std::make_unique<results::GradeTable>(context, countriesOf(probe)), failed);
        // A grade table has no separate search step, so open() returning false is treated as
        // finding nothing.
        if (!window->open())
            return nullptr;
        return window;
    }
    case Probe::Window::Designation:
    case Probe::Window::Standard:
        return searchWindow(probe, context, failed);
    case Probe::Window::Composition: {
        auto window = connected(
            std::make_unique<equivalents::FoundStandardsWindow>(context, countriesOf(probe)),
            failed);
        // found <= 0 treats a negative count the same as zero.
        const int found = window->search(compositionEntry(probe.criteria));
        if (found <= 0) {
            window->unload();
            return nullptr;
        }
        window->showTable();
        return window;
    }
    }
    // Reached only if window holds a value outside the four named kinds.
    return nullptr;
}

QStringList shownRows(results::CommandSet& window)
{
    QStringList out;
    db::ResultSet* rows = window.rows();
    // A window without a result set gives an empty list.
    if (!rows)
        return out;
    const int country = rows->columnIndex(QStringLiteral("zeme"));
    const int key = rows->columnIndex(QStringLiteral("key_int"));
    // Rows are read until hasRow is false, keeping the window's own order.
    for (int row = 0; rows->hasRow(row); ++row)
        out << rows->value(row, country).toString() + QLatin1Char(' ') +
                   rows->value(row, key).toString();
    return out;
}

} // namespace soak
