/*
 * A result window built on CommandSet whose composition pane follows the current row. It reloads
 * the composition when the row or the display mode changes, and never keeps the all-rows
 * composition mode. It also clears its marks and modes when its result is replaced, and drops its
 * print table before its working tables.
 */
#include "results/WorkingTableWindow.h"

#include "data/Marks.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/SearchCountries.h"

namespace results
{
namespace
{

WindowContext withKind(WindowContext context, app::WindowKind kind)
{
    // The kind is set before CommandSet is built from the context, so the base sees the replaced
    // kind.
    context.kind = kind;
    return context;
}

} // namespace

WorkingTableWindow::WorkingTableWindow(WindowContext context, app::WindowKind kind,
                                       GradeTableCountries countries, AllRowsComposition allRows,
                                       QObject* parent)
    : CommandSet(withKind(std::move(context), kind), parent), m_countries(std::move(countries)),
      m_composition(data::elementList(m_countries.kind()), m_countries.kind(),
                    this->context().jazykData)
{
    connect(this, &CommandSet::currentRowChanged, this, &WorkingTableWindow::refreshComposition);
    connect(this, &CommandSet::displayModeChanged, this, [this, allRows](DisplayMode shown) {
        // The all-rows mode is not kept: it is replaced by the current-row mode and nothing more
        // is done in this call.
        if (shown == DisplayMode::CompositionOfAll) {
            setDisplayMode(DisplayMode::CompositionOfCurrent);
            return;
        }
        // Where the mode is not offered, its button is switched off again on every mode change.
        if (allRows == AllRowsComposition::NotOffered)
            toolbarState().setEnabled(displayModeKey(DisplayMode::CompositionOfAll), false);
        refreshComposition();
    });
}

QString WorkingTableWindow::countryText() const
{
    return results::countryText(m_countries.codes());
}

void WorkingTableWindow::forgetShownResult()
{
    // The marked-rows view and find are left before the marks are cleared; a failed clear is
    // reported, and OdVse still runs.
    if (showingMarked())
        ToggleShowMarked(false);
    if (findMode())
        ToggleFind(false);
    try {
        data::clearWindowMarks(connection(), {context().workstation, CisSoub(), baseName()});
    } catch (const std::exception& error) {
        reportFailure(error);
    }
    OdVse();
}

void WorkingTableWindow::refreshComposition()
{
    // Nothing is read in the basic mode or without a result, and no signal is sent.
    if (displayMode() == DisplayMode::Basic || !hasResult())
        return;
    try {
        // The grade is looked up by the current row's `cislo_int`.
        m_composition.load(connection(), compositionTable(),
                           currentValue(QStringLiteral("cislo_int")).toInt());
    } catch (const std::exception&) {
        // A composition that cannot be read shows empty; the grid goes on.
        m_composition.clear();
    }
    // Emitted after a failed read as well, so the pane shows the cleared composition.
    emit compositionChanged();
}

void WorkingTableWindow::dropOwnObjects()
{
    tryStatement(connection().dialect().dropObjectCascade(
        false, data::workingName(QStringLiteral("tisk"), context().workstation, CisSoub())));
    dropWorkingTables();
}

} // namespace results
