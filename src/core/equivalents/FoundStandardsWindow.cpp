#include "equivalents/FoundStandardsWindow.h"

#include "data/Marks.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/RowHandOverButtons.h"
#include "results/SearchCountries.h"

namespace equivalents
{
namespace
{

results::WindowContext withKind(results::WindowContext context)
{
    context.kind = FoundStandards::Kind;
    return context;
}

} // namespace

FoundStandardsWindow::FoundStandardsWindow(results::WindowContext context,
                                           results::GradeTableCountries countries, QObject* parent)
    : CommandSet(withKind(std::move(context)), parent), m_countries(std::move(countries)),
      m_standards(connection(), this->context().workstation, CisSoub(), this->context().tempFolder),
      m_composition(data::elementList(m_countries.kind()), m_countries.kind(),
                    this->context().jazykData)
{
    connect(this, &CommandSet::currentRowChanged, this, &FoundStandardsWindow::refreshComposition);
    connect(this, &CommandSet::displayModeChanged, this, [this](results::DisplayMode shown) {
        // Both composition commands give the one composition layout of this window.
        if (shown == results::DisplayMode::CompositionOfAll) {
            setDisplayMode(results::DisplayMode::CompositionOfCurrent);
            return;
        }
        refreshComposition();
    });
}

FoundStandardsWindow::~FoundStandardsWindow()
{
    unload();
}

QString FoundStandardsWindow::countryText() const
{
    return results::countryText(m_countries.codes());
}

int FoundStandardsWindow::search(const CompositionEntry& entry)
{
    if (rows())
        forgetShownResult();
    int found = 0;
    try {
        dropHistory();
        found = m_standards.search(entry, m_countries.codes());
    } catch (const db::DbError& error) {
        reportFailure(error);
        return 0;
    }
    if (found > 0)
        showTable();
    return found;
}

void FoundStandardsWindow::showTable()
{
    open(m_standards.baseStatement());
}

void FoundStandardsWindow::forgetShownResult()
{
    if (showingMarked())
        ToggleShowMarked(false);
    // The marks belong to the result being replaced.
    try {
        data::clearWindowMarks(connection(), {context().workstation, CisSoub(), baseName()});
    } catch (const std::exception& error) {
        reportFailure(error);
    }
    OdVse();
}

QStringList FoundStandardsWindow::hiddenButtons() const
{
    return {QStringLiteral("tlbZaklTab"), QStringLiteral("tlbVyhl"), QStringLiteral("tlbVD"),
            QStringLiteral("tlbNajdi"), QStringLiteral("tlbKon")};
}

void FoundStandardsWindow::updateRowButtons()
{
    results::updateHandOverButtons(*this, toolbarState(), m_countries.kind(), false);
}

void FoundStandardsWindow::refreshComposition()
{
    if (displayMode() == results::DisplayMode::Basic || !rows())
        return;
    try {
        m_composition.load(connection(), QStringLiteral("ocvse_ch"),
                           currentValue(QStringLiteral("cislo_int")).toInt());
    } catch (const std::exception&) {
        m_composition.clear();
    }
    emit compositionChanged();
}

void FoundStandardsWindow::dropHistory()
{
    if (!rows())
        return;
    const db::Dialect& dialect = connection().dialect();
    for (int slot = context().maxView; slot >= 1; --slot)
        connection().execute(
            dialect.dropObjectCascade(true, data::historyViewName(m_standards.table(), slot)));
    connection().execute(
        dialect.dropObjectCascade(false, data::markedTableName(m_standards.table())));
}

void FoundStandardsWindow::dropOwnObjects()
{
    tryStatement(connection().dialect().dropObjectCascade(
        false, data::workingName(QStringLiteral("tisk"), context().workstation, CisSoub())));
    m_standards.removeWorkingObjects();
}

} // namespace equivalents
