/*
 * Builds and runs the viewer of connected workstations: a menu and toolbar that refresh or close,
 * a three-column grid of connected programs, and read-only fields that repeat the current row. The
 * ConnectedWorkstations member holds the rows and the current index. SpustitSQL_Prihlaseni
 * refreshes that member, fillGrid copies its rows into the grid, and showCurrentRow mirrors its
 * current row into the fields; a click in the grid writes the chosen row back to the member.
 * NactiTexty sets every caption and then resizes the window to fit them, and done stores the
 * window position on every close.
 */
#include "app/frmPrihlaseni.h"

#include "app/Settings.h"
#include "app/SettingsDialogValues.h"
#include "app/TextTable.h"
#include "controls/DialogPosition.h"
#include "controls/Twips.h"
#include "db/DbError.h"
#include "widgets/Background.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"
#include "widgets/ShellIcons.h"
#include "widgets/StandardBoxes.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace gui
{

namespace
{

// The designed window size in twips; fitToTexts converts it to pixels for this screen and never
// makes the window smaller than that.
constexpr int DesignWidthTwips = 7360;
constexpr int DesignHeightTwips = 4700;

QLineEdit* readOnlyField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

QLabel* namedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmPrihlaseni::frmPrihlaseni(app::Presence& presence, app::Settings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings), m_workstations(presence)
{
    setObjectName(QStringLiteral("frmPrihlaseni"));
    setModal(true);

    auto* menuBar = new QMenuBar(this);
    m_recordMenu = menuBar->addMenu(QString());
    m_recordMenu->setObjectName(QStringLiteral("mnuZaznam"));
    m_refresh = m_recordMenu->addAction(QString(), this, &frmPrihlaseni::SpustitSQL_Prihlaseni);
    m_refresh->setObjectName(QStringLiteral("mnuObnova"));
    m_refresh->setShortcut(Qt::Key_F5);
    m_close = m_recordMenu->addAction(QString(), this, &frmPrihlaseni::reject);
    m_close->setObjectName(QStringLiteral("mnuKonec"));
    // The flag is set before reject, so it is already true when exec returns and the caller reads
    // it through exitProgramRequested; the plain close action leaves it false.
    m_exit = m_recordMenu->addAction(QString(), this, [this] {
        m_exitProgram = true;
        reject();
    });
    m_exit->setObjectName(QStringLiteral("mnuKonecPrg"));
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbarRefresh = m_toolbar->addAction(shellIcon(QStringLiteral("tlbObnova")), QString(), this,
                                            &frmPrihlaseni::SpustitSQL_Prihlaseni);
    m_toolbarRefresh->setObjectName(QStringLiteral("tlbObnova"));
    m_toolbar->widgetForAction(m_toolbarRefresh)->setObjectName(QStringLiteral("tlbObnova"));

    // Three columns in a fixed order (program title, computer, login time), matched by the cells
    // in fillGrid and the headings in NactiTexty.
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("dbgrdZakladni"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Only the new row is taken from the signal. fillGrid blocks this signal while it rebuilds and
    // calls showCurrentRow itself, so this runs only for rows the user picks.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        m_workstations.setCurrent(row);
        showCurrentRow();
    });

    m_programLabel = namedLabel(QStringLiteral("lblProgram"), this);
    m_computerLabel = namedLabel(QStringLiteral("lblPocitac"), this);
    m_timeLabel = namedLabel(QStringLiteral("lblCasPripojeni"), this);
    m_program = readOnlyField(QStringLiteral("txtProgram"), this);
    m_computer = readOnlyField(QStringLiteral("txtPocitac"), this);
    m_time = readOnlyField(QStringLiteral("txtCasPripojeni"), this);
    m_recordLabel = namedLabel(QStringLiteral("lblZaznam"), this);
    m_recordPosition = namedLabel(QStringLiteral("lblZaznamu"), this);

    auto* fields = new QFormLayout;
    fields->addRow(m_programLabel, m_program);
    fields->addRow(m_computerLabel, m_computer);
    fields->addRow(m_timeLabel, m_time);
    auto* record = new QHBoxLayout;
    record->addStretch();
    record->addWidget(m_recordLabel);
    record->addWidget(m_recordPosition);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_grid, 1);
    layout->addLayout(fields);
    layout->addLayout(record);

    // restoreDialogPosition clamps using the window's frame size, so the texts and the fixed size
    // set by fitToTexts must be in place first; the list is read last.
    NactiTexty();
    if (app::settingIsTrue(m_settings.value(app::SettingKey::Picture)))
        PaintBackground(this);
    controls::restoreDialogPosition(*this, m_settings);
    SpustitSQL_Prihlaseni();
}

void frmPrihlaseni::SpustitSQL_Prihlaseni()
{
    // A database error is reported, as text 649 and then the server's own message, and is not
    // rethrown; the grid is still filled from whatever rows the member holds afterwards.
    try {
        m_workstations.refresh();
    } catch (const db::DbError& error) {
        ShowMessage(this, app::txt(649), 3);
        ShowPlainBox(this, error.serverMessage());
    }
    fillGrid();
}

void frmPrihlaseni::fillGrid()
{
    // Without this, setRowCount and setCurrentCell would raise currentCellChanged and write
    // intermediate rows back into m_workstations.
    const QSignalBlocker quiet(m_grid);
    const QList<app::ConnectedProgram>& rows = m_workstations.rows();
    m_grid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const app::ConnectedProgram& program = rows.at(row);
        const QString cells[] = {app::shownProgramTitle(program), program.computerName,
                                 app::loginTimeText(program.loginTime)};
        for (int column = 0; column < 3; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // A current index of -1, as with no rows, leaves no current cell; showCurrentRow then empties
    // the fields.
    if (m_workstations.current() >= 0)
        m_grid->setCurrentCell(m_workstations.current(), 0);
    showCurrentRow();
}

void frmPrihlaseni::showCurrentRow()
{
    const int row = m_workstations.current();
    const bool any = row >= 0;
    // With no current row an empty ConnectedProgram is shown, so the fields lose the previous
    // row's text.
    const app::ConnectedProgram shown =
        any ? m_workstations.rows().at(row) : app::ConnectedProgram{};
    m_program->setText(app::shownProgramTitle(shown));
    m_computer->setText(shown.computerName);
    m_time->setText(app::loginTimeText(shown.loginTime));
    m_recordPosition->setText(m_workstations.positionText());
}

void frmPrihlaseni::NactiTexty()
{
    setWindowTitle(app::txt(659));
    m_recordMenu->setTitle(app::txt(624));
    m_refresh->setText(app::txt(658));
    m_close->setText(app::txt(217));
    m_exit->setText(app::txt(143));
    m_toolbarRefresh->setText(app::txt(658));
    m_toolbarRefresh->setToolTip(app::txt(658) + QStringLiteral(" (F5)"));
    m_grid->setHorizontalHeaderLabels({app::txt(660), app::txt(661), app::txt(662)});
    m_programLabel->setText(app::txt(660));
    m_computerLabel->setText(app::txt(661));
    m_timeLabel->setText(app::txt(662));
    m_recordLabel->setText(app::txt(246) + QStringLiteral(" : "));
    // Runs on every language change, since longer headings may need a wider window.
    fitToTexts();
}

// The window keeps its designed size unless the headings of a language need more room.
void frmPrihlaseni::fitToTexts()
{
    const QHeaderView* header = m_grid->horizontalHeader();
    // The width that shows every heading: the frame on both sides, room for a vertical scroll bar,
    // and each column's size hint. For example a 1-pixel frame, a 17-pixel bar and hints of 120,
    // 110 and 140 give 2 + 17 + 370 = 389 pixels.
    int headings = 2 * m_grid->frameWidth() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        headings += header->sectionSizeHint(column);
    m_grid->setMinimumWidth(headings);
    // The fixed size from the previous call is released before the new one is computed, so each
    // call starts from unbounded limits.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize design = controls::twips(*this, DesignWidthTwips, DesignHeightTwips);
    // In each direction the larger of the layout's wish and the design size is taken, and fixed so
    // the user cannot resize.
    setFixedSize(sizeHint().expandedTo(design));
}

void frmPrihlaseni::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    QDialog::changeEvent(event);
}

void frmPrihlaseni::done(int result)
{
    // accept and reject both end here, so the position is stored on every close under the object
    // name set in the constructor.
    storeFormPosition(this, m_settings);
    QDialog::done(result);
}

} // namespace gui
