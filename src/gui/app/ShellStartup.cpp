#include "ShellStartup.h"

#include "MdiBrex.h"
#include "QtDialogLanguage.h"
#include "app/DataFolderAccess.h"
#include "app/Settings.h"
#include "app/SystemServices.h"
#include "app/TextTable.h"
#include "shell/LanguageChoice.h"
#include "shell/ShellGeometry.h"
#include "widgets/FrmMBox.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

ShellStartup::ShellStartup(ShellEnvironment environment) : m_env(std::move(environment)) {}

ShellStartup::~ShellStartup() = default;

bool ShellStartup::start()
{
    const bool startNew =
        !QFileInfo::exists(app::WindowsTempFolder() + QStringLiteral("brex_log.txt"));
    app::WriteTrace(QStringLiteral("Spusteni aplikace na pc ") + m_env.identity.computerName,
                    startNew);

    app::Settings& settings = *m_env.settings;
    app::setCurrentLanguage(
        app::languageFromSetting(settings.value(app::SettingKey::Language), app::lang::Czech));
    translateQtDialogs(app::currentLanguage());
    settings.applyStartupOverrides();

    m_instance = std::make_unique<app::SingleInstance>(m_env.dataFolder);
    if (!m_instance->tryAcquire() && !m_instance->cannotLock()) {
        ShowMessage(nullptr, app::txt(421), 0, QString());
        m_instance.reset();
        return false;
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && app::screenTooSmall(screen->size(), screen->logicalDotsPerInch())) {
        // A high scale factor leaves few logical pixels: the windows may not fit, but the
        // program still works, so it says so once and goes on.
        ShowMessage(nullptr, app::txt(2621));
    }

    // A data folder that cannot be written does not stop the program: it says once what it
    // cannot do, rather than each window failing on its own.
    const QString dataFolderProblem = app::dataFolderProblemMessage(
        m_env.dataFolder, app::unwritableDataFolderUses(m_env.dataFolder));
    if (!dataFolderProblem.isEmpty())
        ShowMessage(nullptr, dataFolderProblem);

    m_main = std::make_unique<MdiBrex>(m_env);
    m_main->startUp();
    return true;
}
