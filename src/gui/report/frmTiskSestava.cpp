/*
 * The report window: a checklist of report columns, a grid of loaded rows, option frames for table
 * style, export format and page numbers, a button column, a toolbar and a status strip for
 * exports. Report state lives in an owned report::ReportWindow. The form forwards choices to it
 * and redraws through refreshGrid whenever it signals a change of columns or rows. Buttons,
 * toolbar actions, host menu items and function keys lead to the same slots. updateButtons and
 * offers derive what is enabled from whether columns are chosen, rows are loaded, an export runs
 * or a built export waits. ReportPrinting does the printing and preview.
 */
#include "report/frmTiskSestava.h"

#include "app/Settings.h"
#include "app/TextTable.h"
#include "controls/TCheckBox.h"
#include "controls/TFrame.h"
#include "controls/TOption.h"
#include "controls/Twips.h"
#include "report/CellMerging.h"
#include "report/ReportGridModel.h"
#include "report/ReportPrinting.h"
#include "results/MergedCellDelegate.h"
#include "results/ResultWindowHost.h"
#include "shell/MainWindowState.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"
#include "widgets/ShellIcons.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

using report::ReportColumn;

// The buttons of the window: name, caption, tool tip, key.
struct ButtonRule {
    const char* name;
    // Indexes into app::txt, as are the captions and tips of the other rule tables.
    int caption;
    int tip;
    // Null when the button has no function key; the tool tip then has no key suffix and event()
    // skips the rule.
    const char* key;
};

// Table order is the order the buttons stack in their column and the order event() scans keys.
// Each name becomes a key of m_buttons that later at() calls rely on.
constexpr ButtonRule Buttons[] = {
    {"cmdNacist_data", 240, 283, "F9"}, {"cmdLoad_data", 272, 280, "F5"},
    {"cmdSave_data", 273, 281, "F6"},   {"cmdExport_dat", 274, 282, "F8"},
    {"cmdVynuluj", 275, 284, "F7"},     {"cmdTisk", 313, 270, "F2"},
    {"cmdSetupPage", 338, 337, "F4"},   {"cmdZavrit", 237, 217, nullptr},
};

// The toolbar buttons, each drawn under its own name: name, tool tip.
struct ToolRule {
    const char* name;
    int tip;
};

// The names are also the keys of m_tools that buildToolbar, updateButtons and the connects look up
// with at().
constexpr ToolRule Tools[] = {
    {"tlbTisk", 270},   {"tlbPrewiev", 271}, {"tlbLoad", 272}, {"tlbSave", 273},
    {"tlbExport", 274}, {"tlbNacist", 240},  {"tlbZrus", 275},
};

// The options of the three frames and the extra formats: name, caption, tool tip (0 none).
struct OptionRule {
    const char* name;
    int caption;
    int tip;
};

// Which option starts chosen is given separately in buildOptions, not by its place in these
// tables.
constexpr OptionRule TableOptions[] = {{"optSlucovat", 276, 285}, {"optZvyraznit", 277, 286}};
constexpr OptionRule ExportOptions[] = {{"optHTML", 318, 322},
                                        {"optTXT", 317, 321},
                                        {"optRTF", 327, 328},
                                        {"optCSV", 2750, 2752},
                                        {"optPDF", 2751, 2753}};
constexpr OptionRule PageOptions[] = {
    {"optZadny", 340, 0}, {"optNahore", 342, 0}, {"optDole", 343, 0}};

// chooseOption tells export options from the others by membership here. The map is a
// function-local static, built once on first call.
const std::map<QString, report::ReportFormat>& formatOfOption()
{
    static const std::map<QString, report::ReportFormat> formats{
        {QStringLiteral("optHTML"), report::ReportFormat::Html},
        {QStringLiteral("optTXT"), report::ReportFormat::Text},
        {QStringLiteral("optRTF"), report::ReportFormat::Rtf},
        {QStringLiteral("optCSV"), report::ReportFormat::Csv},
        {QStringLiteral("optPDF"), report::ReportFormat::Pdf}};
    return formats;
}

} // namespace

frmTiskSestava::frmTiskSestava(ResultWindowHost& host, report::ReportOrigin origin,
                               QString jazykData, QWidget* parent)
    : QWidget(parent), m_host(host),
      m_report(std::make_unique<report::ReportWindow>(host.connection(), std::move(jazykData),
                                                      std::move(origin)))
{
    setObjectName(QStringLiteral("frmTiskSestava"));
    // After an accepted close the widget is deleted. closeEvent ignores the close while an export
    // runs, which keeps it alive until the export ends.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_report->windowCaption());
    buildControls();
    // Printing is parented to this widget but owned by the unique_ptr, which deletes it first; Qt
    // then drops it from the child list.
    m_printing = std::make_unique<ReportPrinting>(*m_report, this);
    connect(m_printing.get(), &ReportPrinting::failed, this, &frmTiskSestava::showFailure);
    connect(m_report.get(), &report::ReportWindow::columnsChanged, this,
            &frmTiskSestava::refreshGrid);
    connect(m_report.get(), &report::ReportWindow::rowsChanged, this, &frmTiskSestava::refreshGrid);
    connect(m_report.get(), &report::ReportWindow::failed, this, &frmTiskSestava::showFailure);
    // A default size of 9000 × 6400 twips converted for this widget; a restored position may
    // replace it.
    resize(controls::twips(*this, 9000), controls::twips(*this, 6400));
    if (app::Settings* settings = host.settings())
        restoreFormPosition(this, *settings, FirstOpening::AsDesigned);
    // The first refresh sets column widths, merging and the button states for the initial column
    // set.
    refreshGrid();
}

frmTiskSestava::~frmTiskSestava()
{
    // The grid asks the report for its captions while the window closes: it goes first.
    m_grid->setModel(nullptr);
    // m_report is a member and is destroyed after this body but before ~QWidget deletes the
    // children. Deleting the model here keeps it from outliving the report it reads.
    delete m_model;
}

void frmTiskSestava::buildControls()
{
    buildToolbar();
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    // Every report column is listed unchecked. The column key in UserRole is what
    // onColumnItemChanged maps back to a column.
    for (const ReportColumn column : report::allReportColumns()) {
        auto* item = new QListWidgetItem(report::columnCaption(column), m_list);
        item->setData(Qt::UserRole, report::columnKey(column));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // The list is capped at 2600 twips so the grid takes the spare width.
    m_list->setMaximumWidth(controls::twips(*this, 2600));
    connect(m_list, &QListWidget::itemChanged, this, &frmTiskSestava::onColumnItemChanged);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("tdbTisk"));
    m_model = new ReportGridModel(*m_report, this);
    m_delegate = new MergedCellDelegate(this);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setWordWrap(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The filter handles Home and End in eventFilter.
    m_grid->installEventFilter(this);
    // A move of the current row updates the "record n / total" label and the enabled state, which
    // depends on the row count.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        updateRecordLabel();
        updateButtons();
    });

    m_record = new QLabel(this);
    m_record->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_record->font();
    bold.setBold(true);
    m_record->setFont(bold);
    m_record->setAlignment(Qt::AlignCenter);

    auto* buttonColumn = new QVBoxLayout;
    for (const ButtonRule& rule : Buttons) {
        auto* button = new QPushButton(app::txt(rule.caption), this);
        button->setObjectName(QLatin1String(rule.name));
        // A button with a key gets it appended to its tip, as in tip text followed by " (F9)".
        button->setToolTip(rule.key ? app::txt(rule.tip) +
                                          QStringLiteral(" (%1)").arg(QLatin1String(rule.key))
                                    : app::txt(rule.tip));
        m_buttons[QLatin1String(rule.name)] = button;
        buttonColumn->addWidget(button);
    }
    buttonColumn->addStretch();
    connect(m_buttons.at(QStringLiteral("cmdNacist_data")), &QPushButton::clicked, this,
            &frmTiskSestava::Pripoj);
    // After loading a layout, focus goes to the column list, where the loaded checks are visible.
    connect(m_buttons.at(QStringLiteral("cmdLoad_data")), &QPushButton::clicked, this, [this] {
        Loading();
        m_list->setFocus();
    });
    connect(m_buttons.at(QStringLiteral("cmdSave_data")), &QPushButton::clicked, this,
            &frmTiskSestava::Save);
    connect(m_buttons.at(QStringLiteral("cmdExport_dat")), &QPushButton::clicked, this,
            &frmTiskSestava::Export);
    connect(m_buttons.at(QStringLiteral("cmdVynuluj")), &QPushButton::clicked, this, [this] {
        Zrus();
        m_list->setFocus();
    });
    connect(m_buttons.at(QStringLiteral("cmdTisk")), &QPushButton::clicked, this,
            &frmTiskSestava::Tisk);
    connect(m_buttons.at(QStringLiteral("cmdSetupPage")), &QPushButton::clicked, this,
            [this] { m_printing->pageSetup(); });
    connect(m_buttons.at(QStringLiteral("cmdZavrit")), &QPushButton::clicked, this,
            &QWidget::close);

    auto* left = new QVBoxLayout;
    left->addWidget(m_list);
    // buildOptions must run after the grid, model, delegate, buttons and toolbar exist. Choosing
    // the default table option already calls refreshGrid, which touches all of them.
    buildOptions();
    // Picks up the option frames that buildOptions just created as children of this widget.
    for (QWidget* frame : findChildren<controls::TFrame*>())
        left->addWidget(frame);

    auto* middle = new QVBoxLayout;
    middle->addWidget(m_grid, 1);
    middle->addWidget(m_record);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(middle, 1);
    body->addLayout(buttonColumn);

    m_status = new QWidget(this);
    m_status->setObjectName(QStringLiteral("Picture1"));
    m_progress = new QProgressBar(m_status);
    m_progress->setObjectName(QStringLiteral("prbUkaz"));
    m_statusText = new QLabel(m_status);
    m_statusText->setObjectName(QStringLiteral("lblPopis"));
    // Filtered so that a click on the status text can save a built export (see eventFilter).
    m_statusText->installEventFilter(this);
    m_cancel = new QPushButton(app::txt(333), m_status);
    m_cancel->setObjectName(QStringLiteral("cmdStornoExport"));
    connect(m_cancel, &QPushButton::clicked, this, &frmTiskSestava::cancelExport);
    auto* statusLayout = new QHBoxLayout(m_status);
    statusLayout->addWidget(m_progress, 1);
    statusLayout->addWidget(m_statusText, 1);
    statusLayout->addWidget(m_cancel);
    // The status strip stays hidden until an export uses it.
    m_status->hide();
    m_blink = new QTimer(this);
    m_blink->setObjectName(QStringLiteral("Timer1"));
    m_blink->setInterval(500);
    // Every 500 ms the label's text and background colours swap, so it flashes.
    connect(m_blink, &QTimer::timeout, this, [this] {
        // The label blinks until it is clicked.
        QPalette palette = m_statusText->palette();
        const QColor text = palette.color(QPalette::WindowText);
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Window));
        palette.setColor(QPalette::Window, text);
        m_statusText->setPalette(palette);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_toolbar);
    layout->addLayout(body, 1);
    layout->addWidget(m_status);
}

void frmTiskSestava::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    for (const ToolRule& rule : Tools) {
        QAction* action =
            m_toolbar->addAction(shellIcon(QLatin1String(rule.name)), app::txt(rule.tip));
        action->setObjectName(QLatin1String(rule.name));
        // The caption may carry an '&' mnemonic marker; the tool tip drops it so it does not show.
        action->setToolTip(app::txt(rule.tip).remove(QLatin1Char('&')));
        m_tools[QLatin1String(rule.name)] = action;
    }
    connect(m_tools.at(QStringLiteral("tlbTisk")), &QAction::triggered, this,
            &frmTiskSestava::Tisk);
    connect(m_tools.at(QStringLiteral("tlbPrewiev")), &QAction::triggered, this,
            &frmTiskSestava::Prewiev);
    connect(m_tools.at(QStringLiteral("tlbLoad")), &QAction::triggered, this, [this] {
        Loading();
        m_buttons.at(QStringLiteral("cmdNacist_data"))->setFocus();
    });
    connect(m_tools.at(QStringLiteral("tlbSave")), &QAction::triggered, this,
            &frmTiskSestava::Save);
    connect(m_tools.at(QStringLiteral("tlbExport")), &QAction::triggered, this,
            &frmTiskSestava::Export);
    connect(m_tools.at(QStringLiteral("tlbNacist")), &QAction::triggered, this,
            &frmTiskSestava::Pripoj);
    connect(m_tools.at(QStringLiteral("tlbZrus")), &QAction::triggered, this,
            &frmTiskSestava::Zrus);
}

void frmTiskSestava::buildOptions()
{
    // Builds one frame of mutually exclusive options. Each option is registered in m_options and
    // wired to chooseOption. The layout is returned so the caller can add more widgets under the
    // options.
    const auto frame = [this](const char* name, int caption, const auto& rules,
                              const char* chosen) {
        auto* box = new controls::TFrame(this);
        box->setObjectName(QLatin1String(name));
        box->setCaption(app::txt(caption));
        box->setForeColor(Qt::red);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(8, 16, 8, 6);
        for (const OptionRule& rule : rules) {
            auto* option = new controls::TOption(box);
            option->setObjectName(QLatin1String(rule.name));
            option->setCaption(app::txt(rule.caption));
            if (rule.tip)
                option->setToolTip(app::txt(rule.tip));
            m_options[QLatin1String(rule.name)] = option;
            connect(option, &controls::TOption::clicked, this,
                    [this, option] { chooseOption(option); });
            column->addWidget(option);
        }
        // The default goes through chooseOption, so the report receives the initial style, format
        // and page numbering as if they had been clicked.
        chooseOption(m_options.at(QLatin1String(chosen)));
        return column;
    };
    frame("SSFrame1", 319, TableOptions, "optSlucovat");
    QVBoxLayout* exports = frame("SSFrame2", 320, ExportOptions, "optHTML");
    // The checkbox is parented to the export frame, the widget that holds optHTML.
    m_semicolon = new controls::TCheckBox(m_options.at(QStringLiteral("optHTML"))->parentWidget());
    m_semicolon->setObjectName(QStringLiteral("chkStrednik"));
    m_semicolon->setCaption(app::txt(2754));
    exports->addWidget(m_semicolon);
    frame("SSFrame3", 339, PageOptions, "optZadny");
    // Highlighting the separation is offered only when the report says it can; otherwise only
    // merging can be chosen.
    m_options.at(QStringLiteral("optZvyraznit"))->setEnabled(m_report->separationOffered());
}

void frmTiskSestava::chooseOption(controls::TOption* chosen)
{
    // The options of one frame exclude each other; the one chosen is drawn blue.
    for (auto* option : chosen->parentWidget()->findChildren<controls::TOption*>()) {
        option->setValue(option == chosen);
        QPalette palette = option->palette();
        palette.setColor(QPalette::WindowText, option == chosen ? Qt::blue : Qt::black);
        option->setPalette(palette);
    }
    const QString name = chosen->objectName();
    // Dispatch is by object name. A table style change needs refreshGrid, because merged columns
    // and the blue separator background both depend on the style.
    if (name == QLatin1String("optSlucovat") || name == QLatin1String("optZvyraznit")) {
        m_report->setStyle(name == QLatin1String("optSlucovat")
                               ? report::TableStyle::MergeTexts
                               : report::TableStyle::HighlightSeparation);
        refreshGrid();
    } else if (formatOfOption().count(name)) {
        m_report->setExportFormat(formatOfOption().at(name));
    } else if (name == QLatin1String("optZadny")) {
        m_report->setPageNumbers(report::PageNumbers::None);
    } else if (name == QLatin1String("optNahore")) {
        m_report->setPageNumbers(report::PageNumbers::Top);
    } else if (name == QLatin1String("optDole")) {
        m_report->setPageNumbers(report::PageNumbers::Bottom);
    }
}

report::ReportFormat frmTiskSestava::chosenFormat() const
{
    return m_report->exportFormat();
}

void frmTiskSestava::onColumnItemChanged(QListWidgetItem* item)
{
    // Set while Zrus unchecks the whole list, so the report is not told about each item one by
    // one.
    if (m_loadingLayout)
        return;
    const auto column = report::columnOfKey(item->data(Qt::UserRole).toString());
    // A key that maps to no column is ignored.
    if (column)
        m_report->setColumnChecked(*column, item->checkState() == Qt::Checked);
}

void frmTiskSestava::refreshGrid()
{
    // Guards calls that come before the model is created.
    if (!m_model)
        return;
    m_model->reload();
    // Merging: every column merges its runs of equal cells, or only the country and the
    // composition while the separation is highlighted.
    QSet<int> merged;
    for (int i = 0; i < static_cast<int>(m_report->columns().size()); ++i) {
        const ReportColumn column = m_report->columns()[static_cast<size_t>(i)];
        // report::mergesColumn decides per column and style which columns the delegate spans.
        if (report::mergesColumn(m_report->style(), column))
            merged << i;
        // At least as wide as the caption, which is longer in some languages than designed.
        m_grid->setColumnWidth(i, std::max(controls::twips(*this, report::gridWidthTwips(column)),
                                           m_grid->horizontalHeader()->sectionSizeHint(i)));
    }
    m_delegate->setMergedColumns(merged);
    m_delegate->setMerging(true);
    // After a load with rows, the first cell becomes current so the record label starts at 1.
    if (m_report->loaded() && m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    updateRecordLabel();
    updateButtons();
    // Repaints the viewport so merged spans are redrawn under the new rules even when no data
    // changed.
    m_grid->viewport()->update();
}

void frmTiskSestava::updateRecordLabel()
{
    if (m_report->columns().empty() || !m_report->loaded()) {
        m_record->clear();
        return;
    }
    // Shows the current row one-based, for example text 246 followed by ": 3 / 120" when row index
    // 2 of 120 is current.
    m_record->setText(QStringLiteral("%1 : %2 / %3")
                          .arg(app::txt(246))
                          .arg(m_grid->currentIndex().row() + 1)
                          .arg(m_model->rowCount()));
}

void frmTiskSestava::updateButtons()
{
    const bool chosen = !m_report->columns().empty();
    const bool loaded = m_report->loaded() && !m_exporting;
    // Export needs more than print: no built export may be waiting, and there must be at least one
    // row.
    const bool exportable = loaded && !m_pending && m_model->rowCount() > 0;
    for (const char* name : {"cmdNacist_data", "cmdSave_data", "cmdVynuluj"})
        m_buttons.at(QLatin1String(name))->setEnabled(chosen && !m_exporting);
    for (const char* name : {"tlbNacist", "tlbSave", "tlbZrus"})
        m_tools.at(QLatin1String(name))->setEnabled(chosen && !m_exporting);
    // Loading a saved layout needs no chosen columns, only that no export runs.
    m_buttons.at(QStringLiteral("cmdLoad_data"))->setEnabled(!m_exporting);
    m_tools.at(QStringLiteral("tlbLoad"))->setEnabled(!m_exporting);
    m_buttons.at(QStringLiteral("cmdTisk"))->setEnabled(loaded);
    m_tools.at(QStringLiteral("tlbTisk"))->setEnabled(loaded);
    m_tools.at(QStringLiteral("tlbPrewiev"))->setEnabled(loaded);
    m_buttons.at(QStringLiteral("cmdExport_dat"))->setEnabled(exportable);
    m_tools.at(QStringLiteral("tlbExport"))->setEnabled(exportable);
    m_buttons.at(QStringLiteral("cmdZavrit"))->setEnabled(!m_exporting);
    // The host menus are only touched while this window is the active one.
    if (m_active)
        setupMenus(true);
}

void frmTiskSestava::setupMenus(bool visible)
{
    // Without the host's pop-up menu item nothing is set up.
    QAction* pop = m_host.menuItem(QStringLiteral("mnuPop2"));
    if (!pop)
        return;
    pop->setText(app::txt(107));
    pop->setVisible(visible);
    const struct {
        const char* item;
        int caption;
        const char* command;
    } items[] = {
        {"mnuTisk", 270, "Tisk"}, {"mnuPrewiev", 271, "Prewiev"}, {"mnuLS", 272, "Loading"},
        {"mnuSS", 273, "Save"},   {"mnuZS", 275, "Zrus"},         {"mnuND", 240, "Pripoj"},
        {"mnuED", 274, "Export"}, {"mnuHTML", 318, nullptr},      {"mnuRTF", 327, nullptr},
        {"mnuTXT", 317, nullptr}, {"mnuKo", 217, "Close"}};
    for (const auto& entry : items) {
        QAction* action = m_host.menuItem(QLatin1String(entry.item));
        if (!action)
            continue;
        action->setText(app::txt(entry.caption));
        // Entries with no command only get their caption; their enabled state is left as it is.
        if (entry.command)
            action->setEnabled(offers(QLatin1String(entry.command)));
    }
}

// Answers for menu commands what updateButtons decides for buttons. Any command not named here is
// refused unless it is Loading or Close, and every command is refused while an export runs.
bool frmTiskSestava::offers(const QString& command) const
{
    if (m_exporting)
        return false;
    const bool chosen = !m_report->columns().empty();
    const bool loaded = m_report->loaded();
    if (command == QLatin1String("Tisk") || command == QLatin1String("Prewiev"))
        return loaded;
    if (command == QLatin1String("Export"))
        return loaded && !m_pending;
    if (command == QLatin1String("Save") || command == QLatin1String("Zrus") ||
        command == QLatin1String("Pripoj"))
        return chosen;
    return command == QLatin1String("Loading") || command == QLatin1String("Close");
}

void frmTiskSestava::Pripoj()
{
    if (m_exporting)
        return;
    // Shows a wait cursor while the report connects; the grid takes focus only when Pripoj
    // succeeds.
    setCursor(Qt::WaitCursor);
    if (m_report->Pripoj())
        m_grid->setFocus();
    unsetCursor();
}

void frmTiskSestava::Zrus()
{
    if (m_exporting)
        return;
    // The flag suppresses onColumnItemChanged during the unchecking; the report is cleared in one
    // step by its own Zrus below.
    m_loadingLayout = true;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Unchecked);
    m_loadingLayout = false;
    // Resetting also sets the table style back to merging.
    chooseOption(m_options.at(QStringLiteral("optSlucovat")));
    m_report->Zrus();
}

void frmTiskSestava::Tisk()
{
    // Without loaded rows there is nothing to print; text 506 tells the user so.
    if (!m_report->loaded()) {
        ShowMessage(this, app::txt(506), 3);
        return;
    }
    m_printing->print(exportFolder());
}

void frmTiskSestava::Prewiev()
{
    if (!m_report->loaded()) {
        ShowMessage(this, app::txt(506), 3);
        return;
    }
    m_printing->preview(exportFolder());
}

void frmTiskSestava::chooseExportOption(const QString& option)
{
    // Unknown option names are ignored.
    const auto found = m_options.find(option);
    if (found != m_options.end())
        chooseOption(found->second);
}

void frmTiskSestava::activated()
{
    m_active = true;
    // While this window is active the host's window kind is None; deactivated restores the kind of
    // the window that opened the report.
    m_host.state().frm = app::WindowKind::None;
    setupMenus(true);
}

void frmTiskSestava::deactivated()
{
    m_active = false;
    m_host.state().frm = m_report->origin().kind;
    setupMenus(false);
}

void frmTiskSestava::closeEvent(QCloseEvent* event)
{
    if (m_exporting) {
        // The export stops first and cleans up; the window closes after it.
        m_cancelRequested = true;
        m_closeRequested = true;
        event->ignore();
        return;
    }
    m_blink->stop();
    // A built export that was never saved is discarded on close.
    m_pending.reset();
    // The position is stored only when the Position setting is "1".
    if (app::Settings* settings = m_host.settings();
        settings && settings->value(app::SettingKey::Position) == QLatin1String("1"))
        storeFormPosition(this, *settings);
    // Deactivating hides the host menus and restores its window kind before the window goes.
    deactivated();
    event->accept();
}

void frmTiskSestava::contextMenuEvent(QContextMenuEvent* event)
{
    QAction* pop = m_host.menuItem(QStringLiteral("mnuPop2"));
    // The context menu shows only when the host has mnuPop2 with a submenu; its items are
    // refreshed first.
    if (pop && pop->menu()) {
        setupMenus(true);
        pop->menu()->exec(event->globalPos());
    }
}

bool frmTiskSestava::event(QEvent* event)
{
    // The keys of the window's buttons are the window's own while it has the focus, whatever
    // the main window's menus bind them to.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (const ButtonRule& rule : Buttons) {
            // Only unmodified keys that equal a rule's key match, so Shift+F9, for example, passes
            // on to the base class.
            if (!rule.key || key->modifiers() != Qt::NoModifier ||
                QKeySequence(key->key()) != QKeySequence(QLatin1String(rule.key)))
                continue;
            // Accepting ShortcutOverride makes the key arrive here as a KeyPress instead of firing
            // a main window shortcut. Only the KeyPress clicks, and only an enabled button; a
            // disabled one still consumes the key.
            event->accept();
            QPushButton* button = m_buttons.at(QLatin1String(rule.name));
            if (event->type() == QEvent::KeyPress && button->isEnabled())
                button->click();
            return true;
        }
    }
    return QWidget::event(event);
}

bool frmTiskSestava::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking the status text saves the waiting export; the click is consumed.
    if (watched == m_statusText && event->type() == QEvent::MouseButtonRelease && m_pending) {
        saveBuiltExport();
        return true;
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            // Home goes to row 0, End to the last row. With no rows End gives -1, so nothing
            // moves, but the key is still consumed.
            const int row = key == Qt::Key_Home ? 0 : m_model->rowCount() - 1;
            if (row >= 0)
                m_grid->setCurrentIndex(m_model->index(row, 0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
