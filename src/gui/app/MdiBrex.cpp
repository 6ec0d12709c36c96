/*
 * The main window: buildWindow puts an MDI area with a title screen under a menu bar, toolbar and
 * status bar, and startUp shows it, starts the 500 ms timer and either resumes a pending update or
 * opens the login. Menu items, toolbar buttons and country picks go to window openers registered
 * through setWindowOpener, to result commands for the active ResultWindow, or to the own commands
 * in m_ownCommands. An item is enabled when m_wanted wishes it and available() finds something to
 * serve it. Choosing a database disconnects the session and passes the name to LoginController;
 * databaseOpened and bothDatabasesFound then set the title screen and menus. Ending goes through
 * Konec, endProgram and unload, which runs once.
 */
#include "MdiBrex.h"

#include "DialogLauncher.h"
#include "FrmLogin.h"
#include "FrmTitulek.h"
#include "HelpWindow.h"
#include "LanguageSwitch.h"
#include "LoginController.h"
#include "MainMenuBar.h"
#include "MainStatusBar.h"
#include "MainToolbar.h"
#include "app/CountryMenu.h"
#include "app/Settings.h"
#include "app/SystemServices.h"
#include "db/DbError.h"
#include "shell/CommandDispatcher.h"
#include "shell/CountryListChoice.h"
#include "shell/HelpGuide.h"
#include "shell/LanguageChoice.h"
#include "shell/MainMenuLayout.h"
#include "shell/ResultCommands.h"
#include "shell/ResultWindow.h"
#include "shell/ShellCaptions.h"
#include "shell/ShellGeometry.h"
#include "shell/ShellTimerRules.h"
#include "update/PackageStaging.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"
#include "widgets/ShellIcons.h"
#include "widgets/StandardBoxes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace
{

// Set by the constructor, returned by instance(), and cleared by the destructor only while it
// still points at that window.
MdiBrex* g_instance = nullptr;

// Each tick is 500 ms, so 120 ticks between heartbeats make 60 s.
constexpr int TimerMilliseconds = 500;
// The session tells the server it is still here about once a minute.
constexpr int TicksPerHeartbeat = 120;
// The background of the working area (&H00FF8080&).
const QColor AreaColour(0x80, 0x80, 0xff);

// Which window each window-opening menu item and toolbar button opens.
const QHash<QString, OpenedWindow>& openedWindows()
{
    // A menu item and a toolbar button naming the same window share one opener; names absent here
    // are not window openers and go to result or own commands.
    static const QHash<QString, OpenedWindow> windows = {
        {QStringLiteral("mnuVsechnyZnacky"), OpenedWindow::GradeTable},
        {QStringLiteral("tlbZkusmo"), OpenedWindow::GradeTable},
        {QStringLiteral("mnuHledatOznaceni"), OpenedWindow::SearchByDesignation},
        {QStringLiteral("tlbHledatOznaceni"), OpenedWindow::SearchByDesignation},
        {QStringLiteral("mnuHledatNormy"), OpenedWindow::SearchByStandard},
        {QStringLiteral("tlbHledatNormy"), OpenedWindow::SearchByStandard},
        {QStringLiteral("mnuHledatChemSlozeni"), OpenedWindow::CompositionSearch},
        {QStringLiteral("tlbHledatChemSlozeni"), OpenedWindow::CompositionSearch},
        {QStringLiteral("mnuMechVlast"), OpenedWindow::MechanicalProperties},
        {QStringLiteral("mnuKontrolaRozboru"), OpenedWindow::AnalysisCheck},
        {QStringLiteral("tlbHledatMechVlastnosti"), OpenedWindow::MechanicalProperties},
        {QStringLiteral("mnuEkvivalentZnakPodobnosti"), OpenedWindow::EquivalentsBySimilarity},
        {QStringLiteral("tlbEkvZnakyPod"), OpenedWindow::EquivalentsBySimilarity},
        {QStringLiteral("mnuEkvivalentyChemSlozeni"), OpenedWindow::EquivalentsByComposition},
        {QStringLiteral("tlbEkvChemSloz"), OpenedWindow::EquivalentsByComposition},
        {QStringLiteral("mnuDisk"), OpenedWindow::UpdateFromDisk},
        {QStringLiteral("mnuInternet"), OpenedWindow::UpdateFromInternet},
    };
    return windows;
}

const QStringList& launchedDialogs()
{
    // These three items can only be enabled once a DialogLauncher is set.
    static const QStringList items = {QStringLiteral("mnuNastaveni"),
                                      QStringLiteral("mnuPrihlaseniUzivatele"),
                                      QStringLiteral("mnuOAplikaci")};
    return items;
}

// More than 256 colours: the pictures are shown in colour.
bool richDisplay()
{
    // With no primary screen the display counts as rich.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !screen || screen->depth() > 8;
}

} // namespace

MdiBrex::MdiBrex(ShellEnvironment environment, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(environment))
{
    // Set first, so instance() already answers while the window is being built.
    g_instance = this;
    setObjectName(QStringLiteral("mdiBREX"));
    setWindowIcon(shellIcon(QStringLiteral("brex")));

    app::SessionConfig config;
    config.identity = m_env.identity;
    config.programVersion = m_env.programVersion;
    config.specialPassword = m_env.settings->value(app::SettingKey::SpecialPassword);
    config.dataFolder = m_env.dataFolder;
    // The callback reads this run's login from m_login when the session calls it; if the password
    // store refuses to keep the trimmed password, the user is told.
    config.SaveLoginSettings = [this](data::DatabaseChoice database) {
        const app::LoginData login = m_login->login();
        const auto kept =
            app::SaveLoginSettings(*m_env.settings, *m_env.passwords, login, database);
        if (m_env.passwords->firstRefusal(kept, login.password.trimmed()))
            ShowMessage(this, app::txt(2502));
    };
    m_session = std::make_unique<app::Session>(std::move(config));

    // Pozadi is true only for the exact value "1".
    m_state.Pozadi = m_env.settings->value(app::SettingKey::Picture) == QLatin1String("1");
    buildWindow();
    m_login = new LoginController(*this, m_env);
    // Keyed by the command names mainWindowCommandFor gives back; a name not listed here does
    // nothing in runOwnCommand.
    m_ownCommands = {
        {QStringLiteral("Konec"), [this] { Konec(); }},
        {QStringLiteral("TileVertically"), [this] { tileVertically(); }},
        {QStringLiteral("Cascade"), [this] { m_area->cascadeSubWindows(); }},
        {QStringLiteral("ArrangeIcons"), [this] { arrangeIcons(); }},
        {QStringLiteral("NovePrihlaseni"), [this] { NovePrihlaseni(); }},
        {QStringLiteral("Help"), [this] { openHelp(); }},
        {QStringLiteral("Settings"), [this] { launchDialog(&DialogLauncher::showSettings); }},
        {QStringLiteral("ConnectedWorkstations"),
         [this] { launchDialog(&DialogLauncher::showConnectedWorkstations); }},
        {QStringLiteral("About"), [this] { launchDialog(&DialogLauncher::showAbout); }},
    };
    // The connections need the menus, toolbar, status bar and title screen that buildWindow made.
    connectCommands();

    m_timer.setInterval(TimerMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &MdiBrex::onTimer);
    // A language change from anywhere redraws this window's texts through NactiTexty.
    connect(&LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this,
            &MdiBrex::NactiTexty);
}

MdiBrex::~MdiBrex()
{
    // Child windows drop their working objects while the session and the menus still exist.
    m_area->closeAllSubWindows();
    // Another instance may have taken the pointer since.
    if (g_instance == this)
        g_instance = nullptr;
}

MdiBrex* MdiBrex::instance()
{
    return g_instance;
}

void MdiBrex::buildWindow()
{
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    // A display of 256 colours or fewer gets a grey background.
    m_area->setBackground(richDisplay() ? AreaColour : QColor(192, 192, 192));
    setCentralWidget(m_area);
    m_menus = new MainMenuBar(menuBar());
    m_toolbar = new MainToolbar(addToolBar(QString()));
    m_status = new MainStatusBar(statusBar());

    // `frmTitulek` stays in the middle of the working area.
    const QString picture = m_env.settings->contains(app::SettingKey::Picture)
                                ? m_env.settings->value(app::SettingKey::Picture)
                                : QStringLiteral("1");
    // A missing picture setting counts as "1"; only "0" switches the picture off.
    m_title = new FrmTitulek(picture != QLatin1String("0"), richDisplay(), m_area->viewport());
    // The title screen is a child of the viewport; lower keeps it under the sub windows.
    m_title->lower();
    // The viewport filter recentres the title screen on each resize and turns a right click into
    // the Funkce menu.
    m_area->viewport()->installEventFilter(this);

    // A right click on the empty area, the toolbar or the status labels offers the Funkce menu.
    m_toolbar->bar()->installEventFilter(this);
    for (QLabel* label : m_status->labels())
        label->installEventFilter(this);

    // Starts with the database menus off; the dialog items stay grey until a launcher is set.
    Obe_Menu(false);
    refreshToolbar();
    for (const QString& item : launchedDialogs())
        applyEnabled(item);
    setWindowTitle(app::txt(100));
    fitLeastSizeToScreen();
}

void MdiBrex::fitLeastSizeToScreen()
{
    // Without a screen, 96 dpi and an empty room are passed on.
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    QSize room = screen() ? screen()->availableGeometry().size() : QSize();
    // The desktop's frame around the window takes its share of the screen too; without it the
    // status bar of a highly scaled screen runs off the bottom.
    if (!room.isEmpty())
        room -= frameGeometry().size() - size();
    const QSize least = app::minimumMainWindowSize(dpi, room);
    // The minimum is only set when it changes.
    if (least != minimumSize())
        setMinimumSize(least);
}

void MdiBrex::connectCommands()
{
    connect(m_menus, &MainMenuBar::triggered, this, &MdiBrex::onMenuItem);
    connect(m_menus, &MainMenuBar::countryTriggered, this, [this](int index) {
        // A country item opens the grade table as the same entry of the country list does.
        onCountryChosen(index);
    });
    connect(m_toolbar, &MainToolbar::clicked, this, &MdiBrex::onToolbarButton);
    connect(m_status, &MainStatusBar::languageChosen, this, &MdiBrex::onLanguageChosen);
    connect(m_title, &FrmTitulek::databaseChosen, this, &MdiBrex::ChooseDatabase);
    connect(m_menus->menu(QStringLiteral("mnuSluzby")), &QMenu::aboutToShow, this,
            &MdiBrex::fillWindowList);
    QComboBox* countries = m_toolbar->countryList();
    // zCombo is true when the activation came from scrolling the closed list with the wheel or
    // arrow keys, which is not a choice.
    connect(countries, &QComboBox::activated, this, [this](int index) {
        if (!m_state.zCombo)
            onCountryChosen(index);
    });
    // Both the list and its popup view feed zCombo in eventFilter.
    countries->installEventFilter(this);
    countries->view()->installEventFilter(this);
}

QAction* MdiBrex::menuItem(const QString& name) const
{
    return m_menus->item(name);
}

QMenu* MdiBrex::menu(const QString& name) const
{
    return m_menus->menu(name);
}

QAction* MdiBrex::toolbarButton(const QString& key) const
{
    return m_toolbar->button(key);
}

FrmLogin* MdiBrex::loginDialog() const
{
    return m_login->dialog();
}

void MdiBrex::startUp()
{
    restoreFormPosition(this, *m_env.settings);
    m_state.MaxView = 10;
    // Mer is true only for the exact value "1".
    m_state.Mer = m_env.settings->value(app::SettingKey::Join) == QLatin1String("1");
    NactiTexty();
    m_state.zCombo = false;
    show();
    // Placed after show, once the viewport has its real size.
    placeTitleScreen();
    m_title->show();
    m_timer.start();
    app::WriteTrace(QStringLiteral("Kontrola zda nebezi aktualizace"));
    if (const std::optional<update::PendingUpdate> pending =
            update::readPendingUpdate(*m_env.settings)) {
        // The update window is installed after the start: it takes over once the program runs.
        QTimer::singleShot(0, this, [this, p = *pending] { resumePendingUpdate(p); });
        return;
    }
    // Nothing waits for this start: a copy of a package left by an update that broke off goes.
    update::removeStaging(update::stagingFolder(m_env.dataFolder));
    // The login dialog opens at start only when no update is pending.
    m_login->showDialog();
}

void MdiBrex::resumePendingUpdate(const update::PendingUpdate& pending)
{
    // Without a start callback a pending update falls back to the login dialog.
    if (m_pendingUpdateStart)
        m_pendingUpdateStart(pending);
    else
        m_login->showDialog();
}

void MdiBrex::setPendingUpdateStart(std::function<void(const update::PendingUpdate&)> start)
{
    m_pendingUpdateStart = std::move(start);
}

bool MdiBrex::connectPendingDatabase(data::DatabaseKind database)
{
    app::WriteTrace(QStringLiteral("Dokonceni odlozene aktualizace"));
    // False when the connection failed and the login dialog came back instead.
    return m_login->connectPending(data::databaseName(database));
}

void MdiBrex::setUpdating(bool updating)
{
    m_updating = updating;
    // The progress bar and working label stay up for the whole update.
    ShowProgress(updating);
}

// ---- the language and the captions ----

void MdiBrex::NactiTexty()
{
    // The saved language setting is read with the current language as the fallback value.
    const int jazyk = app::languageFromSetting(m_env.settings->value(app::SettingKey::Language),
                                               app::currentLanguage());
    app::setCurrentLanguage(jazyk);
    m_status->retranslate();
    m_menus->retranslate();
    m_toolbar->retranslate();
    m_toolbar->countryList()->setToolTip(app::txt(374));
    refreshCountryList();
    // Database and server appear in the caption only while the session is connected.
    setWindowTitle(m_session->isConnected() ? app::mainWindowCaption(m_databaze, m_server)
                                            : app::txt(100));
    m_state.NactiZadani = false;
}

void MdiBrex::refreshCountryList()
{
    QStringList captions;
    // The captions depend on whether the open database is ferrous.
    for (int number : app::countryMenuTexts(data::isFerrous(m_databaze)))
        captions << app::txt(number);
    m_menus->setCountries(captions);
    QComboBox* list = m_toolbar->countryList();
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(captions);
    // The list ends with one entry more than the country menu, the country selection text, so the
    // list always has captions plus one entries.
    list->addItem(app::txt(app::CountrySelectionText));
}

void MdiBrex::onLanguageChosen(const QString& name)
{
    // A known name switches the language, whose notifier then runs NactiTexty; an unknown name
    // only rebuilds the texts so the list shows the current language again.
    if (const std::optional<int> jazyk = app::languageForName(name)) {
        switchLanguage(*jazyk, *m_env.settings);
        return; // the language change dresses this window too
    }
    NactiTexty();
}

// ---- menus, toolbar and their states ----

void MdiBrex::setWanted(const QString& item, bool enabled)
{
    // The wish is kept apart from availability; an item never wished counts as wanted.
    m_wanted.insert(item, enabled);
    applyEnabled(item);
}

bool MdiBrex::available(const QString& item) const
{
    // Dialog items need a launcher, window items a registered opener; everything else is available
    // except the colour-marking search.
    if (launchedDialogs().contains(item))
        return m_launcher != nullptr;
    const auto window = openedWindows().constFind(item);
    if (window != openedWindows().constEnd())
        return m_openers.count(*window) > 0;
    // The colour-marking search has no window in this program.
    return item != QLatin1String("mnuHledatBarOznaceni") &&
           item != QLatin1String("tlbHledatBarOznaceni");
}

void MdiBrex::applyEnabled(const QString& item)
{
    // Only menu items are touched; a toolbar key passed here finds no menu action and is skipped.
    if (QAction* action = m_menus->item(item))
        action->setEnabled(m_wanted.value(item, true) && available(item));
}

void MdiBrex::refreshToolbar()
{
    for (const QString& key : MainToolbar::keys()) {
        // The window-opening buttons need a database; arranging windows and the exit do not.
        // They grey with the function menu, as the menu items they stand for do.
        const bool opensWindow = openedWindows().contains(key);
        // Example: with a database open but mnuFunkce wished off, tlbZkusmo greys while tlbKonec
        // depends on available() alone.
        const bool offered = m_databaseMenusOn && m_wanted.value(QStringLiteral("mnuFunkce"), true);
        m_toolbar->button(key)->setEnabled((!opensWindow || offered) && available(key));
    }
    // The country list is usable only when a grade table opener is registered.
    m_toolbar->countryList()->setEnabled(m_openers.count(OpenedWindow::GradeTable) > 0);
}

void MdiBrex::Obe_Menu(bool Druh)
{
    // Druh is true while a database is open; the country list and window items follow it.
    m_databaseMenusOn = Druh;
    for (const QString& item : app::databaseMenuItems())
        setWanted(item, Druh);
    for (const QString& item : openedWindows().keys())
        applyEnabled(item);
    m_toolbar->setCountryListVisible(Druh);
    refreshToolbar();
}

void MdiBrex::EnableFunctionMenus(bool enabled)
{
    for (const QString& item : app::functionMenuItems())
        setWanted(item, enabled);
    refreshToolbar();
}

void MdiBrex::ShowMechanicalCommandsOfMainWindow()
{
    const bool ferrous = data::isFerrous(m_databaze);
    for (const char* name : {"mnuMechVlast", "mnuMV"}) {
        const QString item = QLatin1String(name);
        m_menus->item(item)->setVisible(ferrous);
        // On a ferrous database both items show, and mnuMechVlast also needs the database menus
        // on; otherwise both are hidden and wished off.
        setWanted(item, ferrous && (item != QLatin1String("mnuMechVlast") || m_databaseMenusOn));
    }
}

void MdiBrex::ClearCommandChecks()
{
    for (const char* name : {"mnuVyhl", "mnuZobOzn", "mnuDotaz"})
        m_menus->item(QLatin1String(name))->setChecked(false);
}

void MdiBrex::setDialogLauncher(DialogLauncher* launcher)
{
    m_launcher = launcher;
    for (const QString& item : launchedDialogs())
        applyEnabled(item);
}

void MdiBrex::setWindowOpener(OpenedWindow window, std::function<void()> opener)
{
    // A second opener for the same window replaces the first.
    m_openers[window] = std::move(opener);
    for (const QString& item : openedWindows().keys())
        applyEnabled(item);
    refreshToolbar();
}

// ---- commands ----

bool MdiBrex::menusAboveOffered(const QString& item) const
{
    // Starts at the item's parent and walks up; an unknown item has no menus above and passes.
    const app::MenuEntry* entry = app::findMenuEntry(item);
    for (entry = entry ? app::findMenuEntry(entry->parent) : nullptr; entry;
         entry = app::findMenuEntry(entry->parent)) {
        if (!m_wanted.value(entry->name, true))
            return false;
    }
    return true;
}

void MdiBrex::onMenuItem(const QString& name)
{
    // A key reaches its item even while the menu holding it is hidden; a menu that is switched
    // off still keeps its items from being run.
    if (!menusAboveOffered(name))
        return;
    // A name is tried as a window opener first, then as a result command, then as an own command;
    // a name matching none does nothing.
    const auto window = openedWindows().constFind(name);
    if (window != openedWindows().constEnd())
        openWindow(*window);
    else if (app::resultCommandMenuItems().contains(name))
        runResultCommand(name);
    else
        runOwnCommand(app::mainWindowCommandFor(name));
}

void MdiBrex::onToolbarButton(const QString& key)
{
    // Toolbar buttons have no menu above them, so they skip the menu check.
    const auto window = openedWindows().constFind(key);
    if (window != openedWindows().constEnd())
        openWindow(*window);
    else
        runOwnCommand(app::mainWindowCommandFor(key));
}

void MdiBrex::runOwnCommand(const QString& command)
{
    const auto handler = m_ownCommands.constFind(command);
    if (handler != m_ownCommands.constEnd())
        (*handler)();
}

void MdiBrex::launchDialog(void (DialogLauncher::*dialog)(MdiBrex&))
{
    if (m_launcher)
        (m_launcher->*dialog)(*this);
}

void MdiBrex::openWindow(OpenedWindow window)
{
    const auto opener = m_openers.find(window);
    // Without an opener nothing happens and the menus stay as they are.
    if (opener == m_openers.end())
        return;
    // Update windows take over by themselves; every other window first switches the Funkce
    // menu off and tells the windows what it is.
    if (window != OpenedWindow::UpdateFromDisk && window != OpenedWindow::UpdateFromInternet) {
        EnableFunctionMenus(false);
        m_menus->item(QStringLiteral("mnuPop1"))->setEnabled(false);
    }
    // The window state is set before the opener runs.
    switch (window) {
    case OpenedWindow::GradeTable:
        m_state.fCombo = true;
        break;
    case OpenedWindow::SearchByDesignation:
        m_state.frm = app::WindowKind::SearchByDesignation;
        break;
    case OpenedWindow::SearchByStandard:
        m_state.frm = app::WindowKind::SearchByStandard;
        break;
    case OpenedWindow::CompositionSearch:
        m_state.frm = app::WindowKind::FoundStandards;
        m_state.idfChSloz = 1;
        break;
    case OpenedWindow::AnalysisCheck:
        m_state.frm = app::WindowKind::AnalysisCheck;
        break;
    case OpenedWindow::MechanicalProperties:
        m_state.frm = app::WindowKind::None;
        m_state.MechV = true;
        break;
    case OpenedWindow::EquivalentsBySimilarity:
        m_state.frm = app::WindowKind::EquivalentsBySimilarity;
        m_state.Ekv = true;
        break;
    case OpenedWindow::EquivalentsByComposition:
        m_state.frm = app::WindowKind::EquivalentsByComposition;
        m_state.Ekv = true;
        break;
    case OpenedWindow::UpdateFromDisk:
    case OpenedWindow::UpdateFromInternet:
        break;
    }
    runWindowOpener(opener->second);
    // MechanicalProperties is written after the opener returns, whether or not it threw, since
    // runWindowOpener catches std::exception.
    if (window == OpenedWindow::MechanicalProperties)
        m_state.frm = app::WindowKind::MechanicalProperties;
}

void MdiBrex::onCountryChosen(int index)
{
    const auto opener = m_openers.find(OpenedWindow::GradeTable);
    if (opener == m_openers.end())
        return;
    for (QAction* country : m_menus->countryItems())
        country->setChecked(false);
    const app::CountryListChoice choice =
        app::countryListChoice(index, m_toolbar->countryList()->count());
    m_state.fCombo = choice.chooseCountries;
    // A negative or out-of-range country index leaves every country item unchecked.
    if (choice.checkedCountry >= 0 && choice.checkedCountry < m_menus->countryItems().size())
        m_menus->countryItems().at(choice.checkedCountry)->setChecked(true);
    EnableFunctionMenus(false);
    m_menus->item(QStringLiteral("mnuPop1"))->setEnabled(false);
    // The grade table enables the list again when it is up.
    m_toolbar->countryList()->setEnabled(false);
    runWindowOpener(opener->second);
}

void MdiBrex::runWindowOpener(const std::function<void()>& open)
{
    try {
        open();
    } catch (const std::exception& failure) {
        // The window did not come up: the user learns why, the trace keeps the cause, and the
        // menus the opening took away come back.
        const auto* dbError = dynamic_cast<const db::DbError*>(&failure);
        // A database error gives the server's message; any other std::exception its what() text,
        // read as local 8-bit.
        const QString cause =
            dbError ? dbError->serverMessage() : QString::fromLocal8Bit(failure.what());
        app::WriteTrace(QStringLiteral("Okno se neotevřelo: ") + cause);
        ShowMessage(this, app::txt(649), 3);
        ShowPlainBox(this, cause);
        // Everything the opening switched off is switched on again; an exception not derived from
        // std::exception is not caught here.
        EnableFunctionMenus(true);
        m_menus->item(QStringLiteral("mnuPop1"))->setEnabled(true);
        m_toolbar->countryList()->setEnabled(true);
    }
}

void MdiBrex::runResultCommand(const QString& menuItem)
{
    QAction* action = m_menus->item(menuItem);
    // The window decides the check mark; the menu's own toggle is undone first.
    const bool checkedBefore = action->isCheckable() ? !action->isChecked() : false;
    if (action->isCheckable())
        action->setChecked(checkedBefore);
    ResultWindow* window = activeResultWindow();
    // Without an active result window only the check mark is put back.
    if (!window)
        return;
    const std::optional<app::ResultCommand> command =
        app::resultCommandFor(menuItem, m_state.frm, m_state.fDotazy);
    if (!command)
        return;
    // When the close-query-information command is dispatched, mnuDotaz loses its check mark.
    if (CommandDispatcher::shared().dispatch(*window, *command, checkedBefore) &&
        command->name == app::CloseQueryInfoCommand)
        m_menus->item(QStringLiteral("mnuDotaz"))->setChecked(false);
}

void MdiBrex::Klikni(const QString& Ktery)
{
    // An unknown key maps to an empty item and does nothing.
    const QString item = app::menuItemForDisplayKey(Ktery);
    if (!item.isEmpty())
        runResultCommand(item);
}

ResultWindow* MdiBrex::activeResultWindow() const
{
    QMdiSubWindow* child = m_area->activeSubWindow();
    // A child that is not a ResultWindow gives null.
    return child ? dynamic_cast<ResultWindow*>(child->widget()) : nullptr;
}

void MdiBrex::tileVertically()
{
    QList<QMdiSubWindow*> windows;
    // Minimised windows keep their place; one tile is computed per window left.
    for (QMdiSubWindow* w : m_area->subWindowList()) {
        if (!w->isMinimized())
            windows << w;
    }
    const QList<QRect> tiles =
        app::tileVertically(static_cast<int>(windows.size()), m_area->viewport()->size());
    for (int i = 0; i < windows.size(); ++i) {
        // showNormal first, so a maximised window takes the tile's geometry.
        windows.at(i)->showNormal();
        windows.at(i)->setGeometry(tiles.at(i));
    }
}

void MdiBrex::arrangeIcons()
{
    QList<QMdiSubWindow*> icons;
    for (QMdiSubWindow* w : m_area->subWindowList()) {
        if (w->isMinimized())
            icons << w;
    }
    // With no minimised windows nothing moves; the first icon's size serves for all.
    if (icons.isEmpty())
        return;
    const QList<QPoint> places = app::iconPositions(
        static_cast<int>(icons.size()), icons.first()->size(), m_area->viewport()->size());
    for (int i = 0; i < icons.size(); ++i)
        icons.at(i)->move(places.at(i));
}

void MdiBrex::fillWindowList()
{
    QMenu* list = m_menus->menu(QStringLiteral("mnuSluzby"));
    // Earlier entries, the separator included, carry the property and are removed, so repeated
    // opening builds the list afresh.
    for (QAction* old : list->actions()) {
        if (old->property("windowListEntry").toBool())
            delete old;
    }
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    if (!windows.isEmpty())
        list->addSeparator()->setProperty("windowListEntry", true);
    for (QMdiSubWindow* w : windows) {
        QAction* entry = list->addAction(w->windowTitle());
        entry->setProperty("windowListEntry", true);
        entry->setCheckable(true);
        entry->setChecked(w == m_area->activeSubWindow());
        // The entry activates that window; the list is rebuilt each time the menu opens.
        connect(entry, &QAction::triggered, this, [this, w] { m_area->setActiveSubWindow(w); });
    }
}

void MdiBrex::openHelp()
{
    // An existing help window is reused and switched to the current language.
    if (m_help) {
        m_help->showLanguage(app::currentLanguage());
    } else {
        // The copy in the data folder can also be opened in a browser; the program's own copy
        // serves when it cannot be written.
        const QString guide = app::prepareHelpGuide(QStringLiteral(":/help"), m_env.dataFolder,
                                                    app::currentLanguage());
        // An empty guide path means the program's own copy is shown.
        const QString folder =
            guide.isEmpty() ? QStringLiteral(":/help") : QFileInfo(guide).absolutePath();
        m_help = new gui::HelpWindow(folder, app::currentLanguage(), this);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

// ---- busy cursor and progress ----

void MdiBrex::SetBusyCursor(bool busy)
{
    // The override cursor is pushed and popped once per change, so repeated calls with the same
    // value do not stack.
    if (busy && !m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = busy;
    // Repaints the window without taking user input.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MdiBrex::ShowProgress(bool show)
{
    // A newly shown bar starts again at 1.
    if (show)
        m_status->progress()->setValue(1);
    m_status->progress()->setVisible(show);
    m_status->workingLabel()->setVisible(show);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MdiBrex::SetProgress(int value)
{
    QProgressBar* progress = m_status->progress();
    // Out-of-range values are held to the bar's range: 15 shows as 10, -3 as 0.
    progress->setValue(std::clamp(value, progress->minimum(), progress->maximum()));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- the database ----

void MdiBrex::bothDatabasesFound()
{
    m_databaze = data::DatabaseChoice::Both;
    // bothFound keeps databaseOpened from switching the menus on and restarting the title screen.
    m_state.bothFound = true;
    Obe_Menu(false);
    m_title->TitulekStart(m_databaze);
    placeTitleScreen();
    m_title->show();
    // The button of the database used last takes the focus; "NZ" means non-ferrous.
    const bool nonFerrousLast = m_env.settings->value(app::SettingKey::Prg) == QLatin1String("NZ");
    (nonFerrousLast ? m_title->nonFerrousButton() : m_title->ferrousButton())
        ->setFocus(Qt::OtherFocusReason);
    NactiTexty();
}

void MdiBrex::databaseOpened(const QString& server)
{
    m_server = server;
    m_databaze = data::choiceOf(m_session->databaseKind());
    setWindowTitle(app::mainWindowCaption(m_databaze, m_server));
    if (!m_state.bothFound) {
        Obe_Menu(true);
        m_title->TitulekStart(m_databaze);
    }
    m_title->setLastUpdate(m_session->lastUpdate());
    ShowMechanicalCommandsOfMainWindow();
    NactiTexty();
    placeTitleScreen();
    m_title->show();
    // With Run set to "1" and a grade table opener, the grade table opens at once as for the first
    // country.
    if (m_env.settings->value(app::SettingKey::Run) == QLatin1String("1") &&
        m_openers.count(OpenedWindow::GradeTable) > 0) {
        m_state.fCombo = false;
        if (!m_menus->countryItems().isEmpty())
            m_menus->countryItems().first()->setChecked(true);
        onCountryChosen(0);
    }
}

void MdiBrex::ChooseDatabase(data::DatabaseKind database)
{
    // The old connection goes before the new database is tried.
    m_session->disconnect();
    // Neither button answers while the connection is made.
    m_title->ferrousButton()->setEnabled(false);
    m_title->nonFerrousButton()->setEnabled(false);
    m_databaze = data::choiceOf(database);
    Obe_Menu(true);
    app::WriteTrace(QStringLiteral("Vybrana databaze je ") + data::databaseName(database));
    m_login->connectDatabase(data::databaseName(database));
    NactiTexty();
    const bool ferrous = database == data::DatabaseKind::Ferrous;
    // The chosen database's button stays off: after choosing ferrous only the non-ferrous button
    // answers.
    m_title->ferrousButton()->setEnabled(!ferrous);
    m_title->nonFerrousButton()->setEnabled(ferrous);
}

void MdiBrex::NovePrihlaseni()
{
    m_session->disconnect();
    m_databaze = data::DatabaseChoice::None;
    // A new login starts the database choice over.
    m_state.bothFound = false;
    Obe_Menu(false);
    m_title->ferrousButton()->setEnabled(true);
    m_title->nonFerrousButton()->setEnabled(true);
    m_login->showDialog();
}

void MdiBrex::logInAfterLostConnection()
{
    // Child windows close before the session is disconnected and the login opens.
    m_area->closeAllSubWindows();
    NovePrihlaseni();
}

// ---- the timer ----

int MdiBrex::otherWindowCount() const
{
    // Counts MDI children plus every visible top-level dialog other than this window.
    int count = static_cast<int>(m_area->subWindowList().size());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible() && qobject_cast<QDialog*>(widget))
            ++count;
    }
    return count;
}

int MdiBrex::resultWindowCount() const
{
    int count = 0;
    for (QMdiSubWindow* child : m_area->subWindowList()) {
        const auto* window = dynamic_cast<ResultWindow*>(child->widget());
        // Only result windows whose kind offers "Dotazy" are counted.
        if (window && app::kindOffers(window->kind(), QStringLiteral("Dotazy")))
            ++count;
    }
    return count;
}

void MdiBrex::onTimer()
{
    m_status->showNow();
    const int others = otherWindowCount();

    const app::ShellTick tick =
        app::shellTick(others, resultWindowCount(), m_databaze, m_state.bothFound);
    // The query information outlives its result windows by one tick at most.
    if (tick.closeQueryInformation) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("frmDotazy"))
                widget->close();
        }
    }

    m_status->setLanguageListEnabled(tick.languageListEnabled);
    setWanted(QStringLiteral("mnuNastaveni"), tick.languageListEnabled);
    setWanted(QStringLiteral("mnuNovePrihlaseni"), tick.languageListEnabled);
    setWanted(QStringLiteral("mnuAktual"), tick.updateMenuEnabled);
    setWanted(QStringLiteral("mnuSluzby"), tick.windowListEnabled);
    // Single mode is never applied from the timer, and the title screen only changes and recentres
    // when the mode differs.
    if (tick.title != app::TitleMode::Single && tick.title != m_title->mode()) {
        m_title->setMode(tick.title);
        placeTitleScreen();
    }
    // The tick counter rises on every tick; a heartbeat that falls due during an update is
    // skipped, not delayed.
    if (++m_ticks % TicksPerHeartbeat == 0 && !m_updating)
        m_session->heartbeat();
}

// ---- layout ----

void MdiBrex::placeTitleScreen()
{
    m_title->move(app::titleScreenPosition(m_area->viewport()->size(), m_title->size()));
}

bool MdiBrex::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is not consumed, only followed.
    if (watched == m_area->viewport() && event->type() == QEvent::Resize)
        placeTitleScreen();
    if (event->type() == QEvent::ContextMenu &&
        (watched == m_area->viewport() || watched == m_toolbar->bar() ||
         m_status->labels().contains(qobject_cast<QLabel*>(watched)))) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        m_menus->menu(QStringLiteral("mnuFunkce"))->popup(menuEvent->globalPos());
        // Consumed, so no other context menu shows.
        return true;
    }
    QComboBox* countries = m_toolbar->countryList();
    // Arrow keys and the wheel on the closed list scroll through it; whatever is picked from
    // the open list is a choice, however the list was opened.
    if (watched == countries->view() && event->type() == QEvent::Show)
        m_state.zCombo = false;
    if (watched == countries && event->type() == QEvent::Wheel)
        m_state.zCombo = true;
    if (watched == countries && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Scroll keys mark the next activation as scrolling; any other key clears the mark.
        m_state.zCombo = app::isScrollKey(key);
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_toolbar->countryList()->currentIndex() >= 0)
                onCountryChosen(m_toolbar->countryList()->currentIndex());
            // Enter is consumed even when no entry is current.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- the end ----

void MdiBrex::Konec()
{
    app::WriteTrace(QStringLiteral("Ukonceni aplikace"));
    // A line of 50 '#' characters closes the trace of this run.
    app::WriteTrace(QString(50, QLatin1Char('#')));
    // Titled with the program's name: the main caption with database and server would make the
    // question box as wide as the screen.
    if (ShowMessage(this, app::txt(509), 8, app::txt(100)) != 1)
        return;
    // Query windows are closed only while fDotazy is set.
    if (m_state.fDotazy) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("frmDotazy"))
                widget->close();
        }
    }
    endProgram(0);
}

void MdiBrex::endProgram(int exitCode)
{
    unload();
    // Without an end callback the window is only unloaded and hidden.
    if (m_env.endProgram)
        m_env.endProgram(exitCode);
}

void MdiBrex::unload()
{
    // unload runs once, whether reached from Konec or a later close.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer.stop();
    if (FrmLogin* login = m_login->dialog())
        login->hide();
    // Each child drops its own working objects as it closes.
    m_area->closeAllSubWindows();
    // The position is stored and the settings written before the session closes.
    storeFormPosition(this, *m_env.settings);
    m_env.settings->sync();
    m_session->close();
    hide();
}

void MdiBrex::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The frame's size is known once the desktop has framed the window.
    fitLeastSizeToScreen();
}

void MdiBrex::closeEvent(QCloseEvent* event)
{
    // After unload the close goes through without a question.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The window manager's close is the exit command: the user is asked first. While an
    // update works on the connection the program does not end under it; the update window
    // offers the exit once the update is over.
    event->ignore();
    // The zero-delay shot lets this close event finish before the question box opens; during an
    // update the close is ignored.
    if (!m_updating)
        QTimer::singleShot(0, this, &MdiBrex::Konec);
}
