/*
 * Shows the result of an analysis check: a grid of grades above a detail table of the current
 * grade's elements, divided by a splitter whose share is kept in the settings. The constructor
 * installs an AnalysisCheckWindow as the window's commands, which check() relies on, and connects
 * that window's checksChanged signal to renderChecks. renderChecks rebuilds the detail table from
 * scratch each time. NactiTexty sets the title, headers, toolbar, counters and detail, both at
 * construction and on each language change.
 */
#include "analysis/frmKontrolaRozboru.h"

#include "app/TextTable.h"
#include "controls/Twips.h"
#include "data/SearchForms.h"
#include "results/CloseButtonRow.h"
#include "results/CounterRow.h"
#include "results/GridColumns.h"
#include "results/GridDetailSplitter.h"
#include "results/MergedCellDelegate.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "shell/MainWindowState.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// The designed size of the window, in twips.
constexpr int DesignWidth = 8600;
constexpr int DesignHeight = 7800;

// Column indexes of the detail table. DetailColumns is their count, five, and sizes both the table
// and the list of cells in renderChecks.
enum DetailColumn { Element, Range, Measured, State, Margin, DetailColumns };

QString decimal(double value, int decimals)
{
    // Writes a fixed number of decimals, then replaces the '.' that QString::number uses with the
    // program's decimal mark. For example, 0.1234 with 3 decimals gives "0.123", or "0,123" when
    // the mark is a comma.
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), app::decimalMark());
}

QString stateText(analysis::ElementState state)
{
    switch (state) {
    case analysis::ElementState::Inside:
        return app::txt(2860);
    case analysis::ElementState::Outside:
        return app::txt(2861);
    case analysis::ElementState::NotMeasured:
        return app::txt(2862);
    case analysis::ElementState::NotStated:
        break;
    }
    // NotStated, and any value not listed above, shows as an empty cell.
    return {};
}

QString rangeText(const analysis::ElementRange& range)
{
    // A range the grade does not state shows as an empty cell.
    if (!range.stated())
        return {};
    // A limit on one side only says which it is, as the composition texts of the grades do.
    QVariant side;
    // A zero minimum is taken as an upper limit only, and a zero maximum as a lower limit only.
    // With both limits non-zero, side stays null.
    if (range.minimum == 0)
        side = QStringLiteral("max");
    else if (range.maximum == 0)
        side = QStringLiteral("min");
    // Three decimals, the same as the measured value.
    return data::FormatComposition(side, range.minimum, range.maximum, 3, app::decimalMark());
}

} // namespace

frmKontrolaRozboru::frmKontrolaRozboru(ResultWindowHost& host,
                                       results::GradeTableCountries countries, QWidget* parent)
    : ResultWindowBase(host, std::move(countries), parent), m_detail(new QTableWidget(this)),
      m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmKontrolaRozboru"));
    grid()->setObjectName(QStringLiteral("tdbKontrola"));
    m_detail->setObjectName(QStringLiteral("tdbPrvky"));
    m_detail->setColumnCount(DetailColumns);
    m_detail->verticalHeader()->hide();
    m_detail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_detail->setSelectionMode(QAbstractItemView::NoSelection);
    m_detail->setFocusPolicy(Qt::NoFocus);
    m_detail->horizontalHeader()->setStretchLastSection(true);
    m_detail->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The close button closes frame(), not this widget.
    auto* counters =
        counterRowWithCloseButton(addCounterRow(QStringLiteral("Label3"), QStringLiteral("Label2")),
                                  m_close, [this] { frame()->close(); });
    auto* gridPart = new QWidget(this);
    auto* gridLayout = new QVBoxLayout(gridPart);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(grid(), 1);
    gridLayout->addLayout(counters);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(toolbar());
    layout->addWidget(
        new GridDetailSplitter(*this, gridPart, m_detail, app::SettingKey::AnalysisCheckGridShare),
        1);

    app::MainWindowState& state = host.state();
    const results::WindowContext context = windowContext(analysis::AnalysisCheckWindow::Kind);
    // Must come before the connect below and before NactiTexty, because check() casts commands()
    // to AnalysisCheckWindow without checking.
    setCommands(std::make_unique<analysis::AnalysisCheckWindow>(context, this->countries()));
    connect(&check(), &analysis::AnalysisCheckWindow::checksChanged, this,
            &frmKontrolaRozboru::renderChecks);
    // A static_cast: the grid's delegate has to be a MergedCellDelegate. Cell merging follows the
    // main window state's Mer flag.
    static_cast<MergedCellDelegate*>(grid()->itemDelegate())->setMerging(state.Mer);
    grid()->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid()->horizontalHeader()->setStretchLastSection(true);

    // The minimum size is half the designed size in each direction.
    setMinimumSize(controls::twips(*this, DesignWidth, DesignHeight) / 2);
    resize(controls::twips(*this, DesignWidth, DesignHeight));
    NactiTexty();
}

analysis::AnalysisCheckWindow& frmKontrolaRozboru::check() const
{
    // Valid only after the constructor has set the commands.
    return static_cast<analysis::AnalysisCheckWindow&>(commands());
}

void frmKontrolaRozboru::NactiTexty()
{
    setWindowTitle(app::txt(2870).arg(check().analysis().text(app::decimalMark())));
    m_close->setText(app::txt(237));
    m_detail->setHorizontalHeaderLabels(
        {app::txt(521), app::txt(2857), app::txt(2858), app::txt(2859), app::txt(2855)});
    toolbar()->retranslate();
    // The grid layout is applied only once a model exists, because before the first load there is
    // nothing to lay out.
    if (model())
        onTableLoaded();
    refreshCounters();
    renderChecks();
}

void frmKontrolaRozboru::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    ResultWindowBase::changeEvent(event);
}

void frmKontrolaRozboru::onTableLoaded()
{
    // The title is set again after each load as well as on a language change.
    setWindowTitle(app::txt(2870).arg(check().analysis().text(app::decimalMark())));
    applyGridLayout(
        *grid(), *model(),
        results::gridLayout(results::ResultGrid::AnalysisCheck, commands().context().jazykData));
}

void frmKontrolaRozboru::onDisplayModeChanged(results::DisplayMode mode)
{
    // The detail is hidden in Basic mode and shown in every other mode.
    m_detail->setVisible(mode != results::DisplayMode::Basic);
}

// Only the elements that tell something: those the grade states or the heat has.
void frmKontrolaRozboru::renderChecks()
{
    // Cleared first, so no rows of the previous grade remain.
    m_detail->setRowCount(0);
    for (const analysis::ElementCheck& c : check().currentChecks()) {
        // An element the grade does not state and the heat lacks tells nothing, so it gets no row.
        // Any element that is stated or measured is listed.
        if (c.state == analysis::ElementState::NotStated && !c.measured)
            continue;
        const int row = m_detail->rowCount();
        m_detail->insertRow(row);
        const QStringList cells = {
            c.element, rangeText(c.range), c.measured ? decimal(*c.measured, 3) : QString(),
            stateText(c.state),
            c.margin ? decimal(analysis::shownMargin(*c.margin), 1) : QString()};
        for (int column = 0; column < DetailColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == Element || column == State
                                       ? Qt::AlignCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
            // Every cell of an element outside its range is painted red.
            if (c.state == analysis::ElementState::Outside)
                item->setForeground(Qt::red);
            m_detail->setItem(row, column, item);
        }
    }
    // The widths fit the new contents, and the last column still stretches to the edge.
    m_detail->resizeColumnsToContents();
}
