/*
 * Builds the window that lists the grades found by a composition search: a toolbar, then a
 * splitter with the grid and its counter row, close button included, above a composition pane. The
 * `equivalents::FoundStandardsWindow` command set is installed in the constructor, and its
 * `compositionChanged` signal re-renders the pane. The display mode decides whether the pane is
 * visible. `Oprava` hides the outer frame while the search is corrected and shows it again
 * afterwards.
 */
#include "search/frmNalezeneNormy.h"

#include "CompositionPane.h"
#include "CompositionSearchFlow.h"
#include "app/TextTable.h"
#include "controls/Twips.h"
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
#include <QVBoxLayout>

namespace
{

// The designed size of the window, in twips.
constexpr int DesignWidth = 6250;
constexpr int DesignHeight = 7200;

} // namespace

frmNalezeneNormy::frmNalezeneNormy(ResultWindowHost& host, results::GradeTableCountries countries,
                                   QWidget* parent)
    : ResultWindowBase(host, std::move(countries), parent),
      m_pane(new CompositionPane(QStringLiteral("lblPoznamka"),
                                 results::ResultGrid::FoundStandardsComposition, this)),
      m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmNalezeneNormy"));
    m_pane->setEveryElementInSight(false);
    grid()->setObjectName(QStringLiteral("tdbNalezene"));
    // The close button sits in the counter row and closes the outer frame, not only this widget.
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
    // The splitter divides the height between the grid part and the pane; the share it keeps is
    // tied to `FoundStandardsGridShare`.
    layout->addWidget(
        new GridDetailSplitter(*this, gridPart, m_pane, app::SettingKey::FoundStandardsGridShare),
        1);

    app::MainWindowState& state = host.state();
    const results::WindowContext context = windowContext(equivalents::FoundStandards::Kind);
    // Installed before the connection below, because `foundStandards()` casts `commands()`.
    setCommands(std::make_unique<equivalents::FoundStandardsWindow>(context, this->countries()));
    connect(&foundStandards(), &equivalents::FoundStandardsWindow::compositionChanged, this,
            [this] { m_pane->render(foundStandards().composition()); });
    static_cast<MergedCellDelegate*>(grid()->itemDelegate())->setMerging(state.Mer);
    grid()->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid()->horizontalHeader()->setStretchLastSection(true);
    // Renders once at construction, since no `compositionChanged` signal has arrived yet.
    m_pane->render(foundStandards().composition());

    // The minimum is half the design size, 3125 x 3600 twips, and the window opens at the full
    // 6250 x 7200.
    setMinimumSize(controls::twips(*this, DesignWidth, DesignHeight) / 2);
    resize(controls::twips(*this, DesignWidth, DesignHeight));
    NactiTexty();
}

equivalents::FoundStandardsWindow& frmNalezeneNormy::foundStandards() const
{
    return static_cast<equivalents::FoundStandardsWindow&>(commands());
}

// `correctCompositionSearch` runs to completion before the frame is shown again, so the frame
// stays hidden for the whole correction.
void frmNalezeneNormy::Oprava()
{
    // The entry takes the window's place while it is corrected.
    QWidget* outer = frame();
    outer->hide();
    correctCompositionSearch(*this);
    outer->show();
    grid()->setFocus();
}

void frmNalezeneNormy::NactiTexty()
{
    setWindowTitle(app::txt(106));
    m_close->setText(app::txt(237));
    m_pane->retranslate();
    toolbar()->retranslate();
    refreshCounters();
}

void frmNalezeneNormy::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    ResultWindowBase::changeEvent(event);
}

void frmNalezeneNormy::onTableLoaded()
{
    // Unlike the search window, no grid width is passed to `gridLayout` here.
    applyGridLayout(
        *grid(), *model(),
        results::gridLayout(results::ResultGrid::FoundStandards, commands().context().jazykData));
}

void frmNalezeneNormy::onDisplayModeChanged(results::DisplayMode mode)
{
    // `isVisibleTo(this)` follows the `setVisible` just made, even while the window itself is
    // hidden, so the pane renders only when it is meant to show.
    m_pane->setVisible(mode != results::DisplayMode::Basic);
    if (m_pane->isVisibleTo(this))
        m_pane->render(foundStandards().composition());
}

void frmNalezeneNormy::onActivated()
{
    m_close->setText(app::txt(237));
}
