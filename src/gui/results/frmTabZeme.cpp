/*
 * A grade-table result window for the chosen countries. chooseCountries asks the user for them;
 * the constructor builds the toolbar, the grid over a detail pane with a splitter between them,
 * two counter rows and the close button, all of the pane hidden; open installs the GradeTable
 * command set and loads it. After each load, captions and alignments for both composition modes go
 * into the model, and applyMode hides, orders and sizes the columns and shows the pane parts the
 * current mode asks for. Row and mode changes refill the detail pane from the current row.
 */
#include "frmTabZeme.h"

#include "ColumnFiller.h"
#include "CounterRow.h"
#include "GridDetailSplitter.h"
#include "MergedCellDelegate.h"
#include "ResultTableModel.h"
#include "ResultToolbar.h"
#include "StyledTextWriter.h"
#include "app/TextTable.h"
#include "controls/FocusHighlight.h"
#include "controls/Twips.h"
#include "db/ResultSet.h"
#include "shell/MainWindowState.h"
#include "widgets/frmZeme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// The designed size of the window, in twips; it is also its smallest.
constexpr int DesignWidth = 6650;
constexpr int DesignHeight = 6300;

} // namespace

frmTabZeme::frmTabZeme(ResultWindowHost& host, results::GradeTableCountries countries,
                       QWidget* parent)
    : ResultWindowBase(host, std::move(countries), parent), m_detail(new QTextEdit(this)),
      m_close(new QPushButton(app::txt(237), this)),
      m_paneCounters(addCounterRow(QStringLiteral("Label1"), QStringLiteral("Label2"))),
      m_bottomCounters(addCounterRow(QStringLiteral("Label3"), QStringLiteral("Label4")))
{
    setObjectName(QStringLiteral("frmTabZeme"));
    // Merging is read from the host once, when the window is made; later changes to Mer do not
    // reach an open window.
    m_merge = host.state().Mer;
    m_detail->setObjectName(QStringLiteral("Text1"));
    m_detail->setReadOnly(true);
    m_detail->viewport()->installEventFilter(this);
    m_close->setObjectName(QStringLiteral("SSCommand1"));
    m_close->setToolTip(app::txt(217));
    controls::FocusHighlight::attach(m_close, m_close);
    // Closing frame() closes the MDI child window when there is one, and not just the inner
    // widget.
    connect(m_close, &QPushButton::clicked, this, [this] { frame()->close(); });

    // The detail pane sits under the grid with a splitter between them; the grid gets most of
    // the height and the user may move the split.
    m_pane = new QWidget(this);
    auto* paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(m_paneCounters);
    paneLayout->addWidget(m_detail, 1);
    auto* split =
        new GridDetailSplitter(*this, grid(), m_pane, app::SettingKey::GradeTableGridShare);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(toolbar());
    layout->addWidget(split, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_bottomCounters, 1);
    bottom->addWidget(m_close, 0, Qt::AlignRight); // a normal button, not a bar across the window
    layout->addLayout(bottom);

    // The design size is both the smallest and the opening size.
    setMinimumSize(controls::twips(*this, DesignWidth, DesignHeight));
    resize(minimumSize());
    // The pane and its parts stay hidden until applyMode, after the first load, decides what the
    // mode shows.
    m_paneCounters->hide();
    m_detail->hide();
    m_pane->hide();
}

std::optional<results::GradeTableCountries> frmTabZeme::chooseCountries(ResultWindowHost& host,
                                                                        QWidget* parent)
{
    host.state().fZeme = false;
    gui::CountryDialogOptions options;
    options.pozadi = host.state().Pozadi;
    const QString pom = gui::frmZeme::choose(host.databaseKind(), options, parent);
    // fromChoice turns the dialog's answer into countries, or into nullopt when it yields none.
    return results::GradeTableCountries::fromChoice(host.databaseKind(), pom);
}

bool frmTabZeme::open()
{
    app::MainWindowState& state = host().state();
    results::WindowContext context{
        &host().connection(), host().workstation(), app::JazykData(app::currentLanguage()),
        host().tempFolder(),  state.MaxView,        app::WindowKind::GradeTable};
    // The command set must be in place before gradeTable() is called, because gradeTable() casts
    // commands().
    setCommands(std::make_unique<results::GradeTable>(context, countries()));
    state.frm = kind();
    setWindowTitle(gradeTable().caption());
    const bool opened = gradeTable().open();
    // The host is told in either case, so its menus are offered again even when the load failed.
    host().windowOpened();
    return opened;
}

results::GradeTable& frmTabZeme::gradeTable() const
{
    // This is valid only after open has installed a GradeTable. Before that, commands() has
    // nothing behind it.
    return static_cast<results::GradeTable&>(commands());
}

void frmTabZeme::onTableLoaded()
{
    // Every field of the result is a column; the display mode shows and captions its own.
    const QString jazykData = commands().context().jazykData;
    // Captions for both modes are set at each load, so a mode switch needs no reload. A field used
    // by both modes keeps the caption and alignment of CompositionOfCurrent, because that mode is
    // written last.
    for (const results::DisplayMode mode :
         {results::DisplayMode::CompositionOfAll, results::DisplayMode::CompositionOfCurrent}) {
        for (const results::GridColumn& column : results::gradeTableMode(mode, jazykData).columns) {
            model()->setColumnCaption(column.field, app::txt(column.caption));
            model()->setColumnAlignment(column.field, column.alignment);
        }
    }
    applyMode();
}

void frmTabZeme::onDisplayModeChanged(results::DisplayMode)
{
    applyMode();
    showDetail(commands().currentRow());
}

void frmTabZeme::applyMode()
{
    // Before the first load there is no model, and nothing is laid out.
    if (!model())
        return;
    const results::GradeTableMode layout =
        results::gradeTableMode(commands().displayMode(), commands().context().jazykData);
    // Every column is hidden first, so that only the mode's columns show. A field the mode names
    // but the result lacks (columnOf below 0) is skipped.
    for (int column = 0; column < model()->columnCount(); ++column)
        grid()->setColumnHidden(column, true);
    QSet<int> merged;
    for (const results::GridColumn& column : layout.columns) {
        const int index = model()->columnOf(column.field);
        if (index < 0)
            continue;
        grid()->setColumnHidden(index, false);
        if (column.merge)
            merged.insert(index);
    }
    // Show the columns in the mode's order.
    QHeaderView* header = grid()->horizontalHeader();
    // Each column is moved to its slot in order. Example: the mode lists A, B, C at logical 5, 2,
    // 7; A moves to visual 0, B to 1, C to 2. A later move never shifts the slots already filled
    // before it.
    for (int position = 0; position < layout.columns.size(); ++position) {
        const int index = model()->columnOf(layout.columns.at(position).field);
        if (index >= 0)
            header->moveSection(header->visualIndex(index), position);
    }
    // The grid's delegate is used as a MergedCellDelegate; it is told which shown columns merge
    // and whether merging is on.
    auto* delegate = static_cast<MergedCellDelegate*>(grid()->itemDelegate());
    delegate->setMergedColumns(merged);
    delegate->setMerging(m_merge);
    // Rows taller than 225 twips wrap their text. The row height is the mode's height converted to
    // pixels, plus 4.
    grid()->setWordWrap(layout.rowHeightTwips > 225);
    grid()->verticalHeader()->setDefaultSectionSize(
        controls::twips(*grid(), layout.rowHeightTwips) + 4);

    m_detail->setVisible(layout.detailPane);
    m_paneCounters->setVisible(layout.countersAbovePane);
    // The pane shows when it holds either the detail text or its counters; the bottom counters
    // show only when the pane's do not.
    m_pane->setVisible(layout.detailPane || layout.countersAbovePane);
    m_bottomCounters->setVisible(!layout.countersAbovePane);
    // The mode's width only widens the window. For example, a window 500 px wide whose mode asks
    // for 600 px is fitted to 600 and keeps its height, while a wider window stays as it is.
    if (layout.windowWidthTwips > 0) {
        const int wide = controls::twips(*this, layout.windowWidthTwips, 0).width();
        if (width() < wide)
            fitFrameTo({wide, height()});
    }
    // The standard takes the free width; the widths the user drags are kept per window kind.
    ColumnFiller::keepFilled(*grid(), *model(),
                             [this](const QString& field) { return model()->columnOf(field); },
                             {layout.columns, {}, layout.fillField});
    // The counters are refreshed because the row that shows them may have just changed.
    refreshCounters();
}

void frmTabZeme::onCurrentRowChanged(int row)
{
    showDetail(row);
}

void frmTabZeme::showDetail(int row)
{
    // A hidden pane is not filled. For that reason onDisplayModeChanged calls this only after
    // applyMode has shown or hidden the pane.
    if (!m_detail->isVisible() || !hasCommands())
        return;
    m_detail->clear();
    // With no current row (row below 0) or no rows, the pane is left empty.
    if (row < 0 || !commands().rows())
        return;
    // The composition comes from the field named by the language prefix jazykData followed by
    // "poznamka"; the designation comes from "znacka". Both are trimmed before display.
    const QString composition =
        commands()
            .rows()
            ->value(row, commands().context().jazykData + QStringLiteral("poznamka"))
            .toString();
    const QString designation = commands().rows()->value(row, QStringLiteral("znacka")).toString();
    QFont font = m_detail->font();
    // The 8-point default font is set before the text goes in, so the appended runs use it.
    font.setPointSize(8);
    m_detail->document()->setDefaultFont(font);
    appendStyledText(*m_detail, results::ShowDetail(designation.trimmed(), composition.trimmed()));
}

void frmTabZeme::onActivated()
{
    // The button's text and tooltip are read from the text table again each time the window comes
    // to the front.
    m_close->setText(app::txt(237));
    m_close->setToolTip(app::txt(217));
}

bool frmTabZeme::eventFilter(QObject* watched, QEvent* event)
{
    // A click in the detail pane gives the keyboard back to the grid.
    if (watched == m_detail->viewport() && event->type() == QEvent::MouseButtonRelease) {
        grid()->setFocus();
        // The release is not consumed, so the text box still handles the click after focus has
        // moved to the grid.
        return false;
    }
    return ResultWindowBase::eventFilter(watched, event);
}
