// The update window over the main window: a package from disk and over HTTP replaces the data
// of either backend and asks for a new login; a broken package, a cancel and a stalled server
// change nothing; a data phase waiting for a newer program is kept, resumed at the next start
// and, when it fails there, kept or given up as the user says.

#include "DialogChecks.h"
#include "ResultsTestHost.h"
#include "ShellFixture.h"
#include "core/results/DemoData.h"
#include "support/DatabaseDigest.h"
#include "support/LoopbackServer.h"

#include "app/MessageStyles.h"
#include "app/UpdateWindowSetup.h"
#include "app/frmNastaveni.h"
#include "data/PerformedUpdates.h"
#include "update/FrmAktualizace.h"
#include "update/FrmHeslo.h"
#include "update/PackageBuilder.h"
#include "update/PackageSignature.h"
#include "update/PackageStaging.h"
#include "update/PendingUpdate.h"
#include "widgets/FileDialogSeam.h"
#include "widgets/MessageBoxSeam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace guitest
{
namespace
{

using testsupport::LoopbackServer;

constexpr int UpdateMilliseconds = 120000;

const update::SigningKeys& testKeys()
{
    static const update::SigningKeys keys = update::generateSigningKeys();
    return keys;
}

// Packages of the ferrous demonstration database, made once for the whole run: the month
// 2026-11, signed with the test key; "newer" also needs a program version not yet made.
struct DemoPackages {
    QTemporaryDir folder;
    QString good;
    QString newer;
    QString older;        // of a month before the good one
    QString gradesDigest; // of the demonstration data the good package carries
    qint64 grades = 0;
};

const DemoPackages& demoPackages()
{
    static const DemoPackages* packages = [] {
        auto* made = new DemoPackages;
        const auto demo =
            resultstest::demoServer(db::Backend::Sqlite).connect(QStringLiteral("BREX32_Z"));
        update::BuildOptions options;
        options.year = 26;
        options.month = 11;
        options.privateKey = testKeys().privateKey;
        options.partBytes = 1 << 20;
        options.outputFolder = made->folder.filePath(QStringLiteral("good"));
        made->good =
            update::buildPackage(*demo, data::DatabaseKind::Ferrous, options).descriptorPath;
        options.outputFolder = made->folder.filePath(QStringLiteral("newer"));
        options.leastProgramVersion = QStringLiteral("99.0.0");
        made->newer =
            update::buildPackage(*demo, data::DatabaseKind::Ferrous, options).descriptorPath;
        options.outputFolder = made->folder.filePath(QStringLiteral("older"));
        options.leastProgramVersion.clear();
        options.year = 25;
        options.month = 1;
        made->older =
            update::buildPackage(*demo, data::DatabaseKind::Ferrous, options).descriptorPath;
        made->grades = demo->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toLongLong();
        return made;
    }();
    return *packages;
}

// A copy of the good package, to be spoiled by the test.
QString copyOfGoodPackage(const QString& folder)
{
    const QFileInfo good(demoPackages().good);
    QDir().mkpath(folder);
    for (const QFileInfo& file : good.dir().entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), QDir(folder).filePath(file.fileName()));
    return QDir(folder).filePath(good.fileName());
}

class UpdateWindowTest : public ShellBothBackends
{
protected:
    void SetUp() override
    {
        ShellBothBackends::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createDatabases(*server, {QStringLiteral("BREX32_Z")});
        settings->setValue(app::SettingKey::UpdatePublicKey,
                           QString::fromLatin1(testKeys().publicKey));
        startProgram();
        logIn(server->params());
        ASSERT_EQ(main->Databaze(), data::DatabaseChoice::Ferrous);
        database = server->connect(QStringLiteral("BREX32_Z"));
        before = testsupport::databaseDigest(*database);
    }

    void TearDown() override
    {
        FileDialogSeam::clear();
        database.reset();
        ShellBothBackends::TearDown();
    }

    // The program as it starts, with the update window installed.
    void startProgram()
    {
        startMainWindow(server->params().databasePrefix);
        installUpdateWindow(*main);
    }

    gui::FrmAktualizace* updateWindow() const
    {
        return main ? main->findChild<gui::FrmAktualizace*>() : nullptr;
    }

    void startFromDisk(const QString& descriptor)
    {
        FileDialogSeam::setNextFileName(descriptor);
        QAction* item = main->menuItem(QStringLiteral("mnuDisk"));
        ASSERT_TRUE(item->isEnabled());
        // After an earlier update the main window switches its menus on again at its next tick.
        QTRY_VERIFY(main->menusAboveOffered(QStringLiteral("mnuDisk")));
        item->trigger();
    }

    void startFromInternet(const QString& password)
    {
        whenShown<gui::FrmHeslo>([password](gui::FrmHeslo& dialog) {
            QTest::keyClicks(dialog.passwordField(), password);
            guitest::saveScreenshot(dialog, QStringLiteral("password"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        QAction* item = main->menuItem(QStringLiteral("mnuInternet"));
        ASSERT_TRUE(item->isEnabled());
        // After an earlier update the main window switches its menus on again at its next tick.
        QTRY_VERIFY(main->menusAboveOffered(QStringLiteral("mnuInternet")));
        item->trigger();
    }

    // An update over HTTP from a server that hangs mid-transfer, once the transfer has begun.
    void startHangingDownload(const LoopbackServer& stalling)
    {
        ASSERT_FALSE(stalling.address().isEmpty()) << stalling.failure().toStdString();
        settings->setValue(app::SettingKey::HttpServer, stalling.address());
        startFromInternet(QStringLiteral("aktual"));
        QTRY_VERIFY_WITH_TIMEOUT(updateWindow() && updateWindow()->log()->rowCount() > 0 &&
                                     !updateWindow()->log()->item(0, 2)->text().isEmpty(),
                                 10000);
    }

    // Waits until the update has gone through (the button says OK) or the window has closed.
    void waitForOutcome()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!updateWindow() || updateWindow()->completed(),
                                 UpdateMilliseconds);
    }

    QStringList loggedSteps() const
    {
        QStringList steps;
        const QTableWidget* log = updateWindow()->log();
        for (int row = 0; row < log->rowCount(); ++row)
            steps << log->item(row, 0)->text();
        return steps;
    }

    // The good package applied, its window closed with OK and the login made again.
    void applyGoodPackage()
    {
        startFromDisk(demoPackages().good);
        waitForOutcome();
        ASSERT_TRUE(updateWindow() && updateWindow()->completed());
        QTest::mouseClick(updateWindow()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!updateWindow());
        logIn(server->params());
    }

    // Questions are answered with the button of this text.
    static void answerQuestionsWith(const QString& answer)
    {
        MessageBoxSeam::setInspector([answer](QDialog& box) {
            for (QPushButton* button : box.findChildren<QPushButton*>())
                if (button->text() == answer && box.findChildren<QPushButton*>().size() == 2)
                    button->click();
        });
    }

    void expectDataUnchanged()
    {
        EXPECT_EQ(testsupport::databaseDigest(*database), before);
        EXPECT_FALSE(QFileInfo::exists(update::stagingFolder(dataFolder())));
    }

    void expectDemoData()
    {
        EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toLongLong(),
                  demoPackages().grades);
        EXPECT_TRUE(data::updatePerformed(*database, 2026, 11));
    }

    QString dataFolder() const { return folder.filePath(QStringLiteral("data")); }

    // The small file whose arrival says the maker's web server answers.
    static void serveProbe(const QString& served)
    {
        QFile probe(QDir(served).filePath(QStringLiteral("NEMAZAT.TXT")));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly | QIODevice::Truncate));
        probe.write("BREX 32\r\n");
    }

    // While an update runs the frame's close button is greyed; the window is on screen.
    static void expectCloseButton(gui::FrmAktualizace& window, bool enabled)
    {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowCloseButtonHint), enabled);
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint), enabled);
    }

    void setPending(const QString& kind, const QString& year, const QString& month)
    {
        settings->setValue(app::SettingKey::Aktual, kind);
        settings->setValue(app::SettingKey::AktualRok, year);
        settings->setValue(app::SettingKey::AktualMesic, month);
    }

    bool pendingSettingsEmpty() const
    {
        return settings->value(app::SettingKey::Aktual).isEmpty() &&
               settings->value(app::SettingKey::AktualRok).isEmpty() &&
               settings->value(app::SettingKey::AktualMesic).isEmpty();
    }

    std::unique_ptr<db::Connection> database;
    QString before;
};

using UpdateDialogsTest = ShellTest;

// The update window with every step logged and the update password dialog are read whole in
// every language.
TEST_F(UpdateDialogsTest, EveryLanguageFits)
{
    startMainWindow();
    for (const int language : everyLanguage()) {
        app::setCurrentLanguage(language);
        SCOPED_TRACE(languageTag(language).toStdString());
        auto* window = new gui::FrmAktualizace(main.get()); // deletes itself on closing
        window->startLog();
        for (const int step : {675, 2812, 634, 635, 636, 637})
            window->logStep(app::TextId{step});
        window->setNote(app::txt(2809));
        window->showCompleted();
        window->show();
        QApplication::processEvents();
        expectNothingCutOffOrOverlapping(*window);
        saveScreenshot(*window, QStringLiteral("frmAktualizace_") + languageTag(language));
        window->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        gui::FrmHeslo password(main.get());
        password.show();
        QApplication::processEvents();
        expectNothingCutOffOrOverlapping(password);
        saveScreenshot(password, QStringLiteral("frmHeslo_") + languageTag(language));
    }
    app::setCurrentLanguage(app::lang::Czech);
}

TEST_P(UpdateWindowTest, PackageFromDiskReplacesTheDataAndAsksForANewLogin)
{
    startFromDisk(demoPackages().good);
    waitForOutcome();
    gui::FrmAktualizace* window = updateWindow();
    ASSERT_NE(window, nullptr) << shownTexts().join(QLatin1Char('\n')).toStdString();
    guitest::saveScreenshot(*window,
                            QStringLiteral("completed-%1").arg(static_cast<int>(GetParam())));
    EXPECT_EQ(loggedSteps(), QStringList({app::txt(675), app::txt(2812), app::txt(634),
                                          app::txt(635), app::txt(636), app::txt(637)}));
    // Every step has its time, the window the total.
    for (int row = 0; row < window->log()->rowCount(); ++row)
        EXPECT_TRUE(window->log()->item(row, 1)->text().endsWith(QLatin1String(" s"))) << row;
    EXPECT_TRUE(
        window->findChild<QLabel*>(QStringLiteral("lblCas"))->text().endsWith(QLatin1String(" s")));
    EXPECT_EQ(window->cancelButton()->text(), app::txt(236));
    expectCloseButton(*window, true);
    EXPECT_TRUE(shownTexts().contains(app::txt(631)));
    expectDemoData();
    // The private copy is gone; the package the user chose is where it was.
    EXPECT_FALSE(QFileInfo::exists(update::stagingFolder(dataFolder())));
    EXPECT_TRUE(QFileInfo::exists(demoPackages().good));

    QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!updateWindow());
    EXPECT_TRUE(shownTexts().contains(app::txt(632)));
    EXPECT_FALSE(main->session().isConnected());
    ASSERT_NE(main->loginDialog(), nullptr);
    EXPECT_TRUE(main->loginDialog()->isVisible());
}

TEST_P(UpdateWindowTest, BrokenPackagesAreRefusedWithTheirReasonAndChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(const QString& descriptor)> spoil;
        int text;
    };
    const std::vector<Case> cases = {
        {"part missing",
         [](const QString& d) { QFile::remove(d.left(d.size() - 2) + QStringLiteral("00")); }, 642},
        {"part cut short",
         [](const QString& d) {
             QFile part(d.left(d.size() - 2) + QStringLiteral("00"));
             ASSERT_TRUE(part.resize(part.size() - 10));
         },
         642},
        {"part changed",
         [](const QString& d) {
             QFile part(d.left(d.size() - 2) + QStringLiteral("00"));
             ASSERT_TRUE(part.open(QIODevice::ReadWrite));
             part.seek(100);
             part.write("XXXX");
         },
         2800},
        {"other database",
         [](const QString& d) {
             QFile descriptor(d);
             ASSERT_TRUE(descriptor.open(QIODevice::ReadWrite));
             const QByteArray line = descriptor.readAll();
             descriptor.seek(0);
             descriptor.resize(0);
             descriptor.write("NEBREX" + line.mid(line.indexOf(',')));
         },
         641},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxSeam::clearShown();
        const QString descriptor = copyOfGoodPackage(folder.filePath(QLatin1String(c.name)));
        c.spoil(descriptor);
        bool shot = false;
        QString note;
        MessageBoxSeam::setInspector([&](QDialog& box) {
            if (!shot && updateWindow()) {
                shot = true;
                const QTableWidget* log = updateWindow()->log();
                note = log->item(log->rowCount() - 1, 2)->text();
                guitest::saveScreenshot(*updateWindow(), QStringLiteral("refused-%1").arg(c.text));
                guitest::saveScreenshot(box, QStringLiteral("refused-%1-message").arg(c.text));
            }
        });
        startFromDisk(descriptor);
        QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
        MessageBoxSeam::setInspector({});
        ASSERT_FALSE(MessageBoxSeam::shown().isEmpty());
        // The reason first, and that the data are as they were.
        EXPECT_TRUE(MessageBoxSeam::shown().constFirst().text.startsWith(app::txt(c.text)) &&
                    MessageBoxSeam::shown().constFirst().text.endsWith(app::txt(2960)))
            << MessageBoxSeam::shown().constFirst().text.toStdString();
        EXPECT_EQ(note, app::txt(c.text));
        expectDataUnchanged();
        EXPECT_TRUE(main->session().isConnected());
    }
}

// A package of a maker the program does not trust yet goes through as soon as the user has
// trusted the maker's key in the settings dialog: the update reads the key when it starts.
TEST_P(UpdateWindowTest, AKeyTrustedInTheSettingsDialogChecksTheNextUpdateWithoutARestart)
{
    settings->setValue(app::SettingKey::UpdatePublicKey,
                       QString::fromLatin1(update::generateSigningKeys().publicKey));
    startFromDisk(demoPackages().good);
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
    ASSERT_FALSE(MessageBoxSeam::shown().isEmpty());
    EXPECT_TRUE(MessageBoxSeam::shown().constFirst().text.startsWith(app::txt(2802)));
    expectDataUnchanged();

    MessageBoxSeam::clearShown();
    {
        gui::frmNastaveni dialog(*settings, passwords, main.get(), {});
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtKlic")),
                         QString::fromLatin1(testKeys().publicKey));
        MessageBoxSeam::setNextAnswer(app::answer::Yes);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdVlozenyKlic"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
    ASSERT_EQ(shownTexts().size(), 1); // the question with the fingerprints, nothing else

    startFromDisk(demoPackages().good);
    waitForOutcome();
    ASSERT_TRUE(updateWindow() && updateWindow()->completed())
        << shownTexts().join(QLatin1Char('\n')).toStdString();
    expectDemoData();
}

TEST_P(UpdateWindowTest, SameMonthAgainIsAlreadyPerformed)
{
    applyGoodPackage();
    before = testsupport::databaseDigest(*database);
    MessageBoxSeam::clearShown();

    startFromDisk(demoPackages().good);
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
    EXPECT_EQ(shownTexts(), QStringList{app::txt(628) + QLatin1Char('\n') + app::txt(2960)});
    expectDataUnchanged();
}

// Older data replace newer ones only when the user says yes to a question naming both months;
// no ends the update without another message.
TEST_P(UpdateWindowTest, OlderPackageIsAppliedOnlyAfterTheUserConfirms)
{
    applyGoodPackage();

    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        before = testsupport::databaseDigest(*database);
        MessageBoxSeam::clearShown();
        answerQuestionsWith(app::txt(yes ? 676 : 677));
        startFromDisk(demoPackages().older);
        if (yes)
            QTRY_VERIFY_WITH_TIMEOUT(updateWindow() && updateWindow()->completed(),
                                     UpdateMilliseconds);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
        MessageBoxSeam::setInspector({});
        ASSERT_FALSE(shownTexts().isEmpty());
        EXPECT_EQ(shownTexts().constFirst(),
                  app::txt(2964).arg(QStringLiteral("2025-01"), QStringLiteral("2026-11")));
        if (!yes) {
            EXPECT_EQ(shownTexts().size(), 1);
            expectDataUnchanged();
        }
    }
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM AktualHotovo")).toInt(), 2);
}

TEST_P(UpdateWindowTest, CancelStopsTheUpdateAndLeavesTheOldData)
{
    startFromDisk(demoPackages().good);
    // Pressed at once: the copy, the checks and the load all listen for it.
    ASSERT_NE(updateWindow(), nullptr);
    EXPECT_FALSE(updateWindow()->findChild<QAction*>(QStringLiteral("mnuKonec"))->isEnabled());
    QTest::mouseClick(updateWindow()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
    EXPECT_EQ(shownTexts(), QStringList{app::txt(2809)});
    expectDataUnchanged();
}

TEST_P(UpdateWindowTest, PackageOverFtpOrHttpIsNamedByTheUpdatePassword)
{
    const QString served = QFileInfo(demoPackages().good).path();
    serveProbe(served);
    LoopbackServer ftp(LoopbackServer::Protocol::Ftp, served);
    LoopbackServer http(LoopbackServer::Protocol::Http, served);
    ASSERT_FALSE(ftp.address().isEmpty()) << ftp.failure().toStdString();
    ASSERT_FALSE(http.address().isEmpty()) << http.failure().toStdString();
    settings->setValue(app::SettingKey::FtpServer, ftp.address());
    settings->setValue(app::SettingKey::FtpFolder, QStringLiteral("/"));
    settings->setValue(app::SettingKey::HttpServer, http.address());
    settings->setValue(app::SettingKey::HttpFolder, QStringLiteral("/"));

    // FTP, logged in anonymously; spaces round the password are not part of it.
    settings->setValue(app::SettingKey::NormalOrFTP, QStringLiteral("True"));
    startFromInternet(QStringLiteral(" aktual "));
    waitForOutcome();
    ASSERT_TRUE(updateWindow() && updateWindow()->completed())
        << shownTexts().join(QLatin1Char('\n')).toStdString();
    expectDemoData();
    QTest::mouseClick(updateWindow()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!updateWindow());
    logIn(server->params());
    before = testsupport::databaseDigest(*database);

    // The same package over HTTP: its month is known from the descriptor alone.
    settings->setValue(app::SettingKey::NormalOrFTP, QStringLiteral("False"));
    MessageBoxSeam::clearShown();
    startFromInternet(QStringLiteral("aktual"));
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
    EXPECT_EQ(shownTexts(), QStringList{app::txt(628) + QLatin1Char('\n') + app::txt(2960)});
    expectDataUnchanged();
}

TEST_P(UpdateWindowTest, StalledDownloadIsCancelledAtOnce)
{
    LoopbackServer stalling(LoopbackServer::Protocol::StallingHttp, folder.path());
    ASSERT_NO_FATAL_FAILURE(startHangingDownload(stalling));
    guitest::saveScreenshot(*updateWindow(),
                            QStringLiteral("download-%1").arg(static_cast<int>(GetParam())));
    expectCloseButton(*updateWindow(), false);
    // A close that reaches the window all the same neither closes it nor stops the update.
    updateWindow()->close();
    QTest::qWait(50);
    ASSERT_NE(updateWindow(), nullptr);
    EXPECT_TRUE(updateWindow()->isVisible());
    EXPECT_TRUE(shownTexts().isEmpty());
    // Closing the main window does not end the program under the update, nor ask to.
    main->close();
    QTest::qWait(50);
    EXPECT_FALSE(endedWith.has_value());
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_NE(updateWindow(), nullptr);
    QElapsedTimer answered;
    answered.start();
    QTest::mouseClick(updateWindow()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), 10000);
    EXPECT_LT(answered.elapsed(), 5000);
    EXPECT_EQ(shownTexts(), QStringList{app::txt(2809)});
    expectDataUnchanged();
}

// The help menu is there with its items but never shown; its items open what the main
// window's items open, also while an update runs.
TEST_P(UpdateWindowTest, HelpMenuIsHiddenAndItsItemsAreTheMainWindows)
{
    LoopbackServer stalling(LoopbackServer::Protocol::StallingHttp, folder.path());
    ASSERT_NO_FATAL_FAILURE(startHangingDownload(stalling));
    gui::FrmAktualizace& window = *updateWindow();
    auto* help = window.findChild<QMenu*>(QStringLiteral("mnuNapovedy"));
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->menuAction()->isVisible());
    EXPECT_EQ(help->title(), app::txt(181));
    auto* guide = window.findChild<QAction*>(QStringLiteral("mnuNapoveda"));
    auto* about = window.findChild<QAction*>(QStringLiteral("mnuOAplikaci"));
    ASSERT_TRUE(guide && about);
    EXPECT_EQ(guide->text(), app::txt(182));
    EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(about->text(), app::txt(183));

    guide->trigger();
    auto* guideWindow = main->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(guideWindow, nullptr);
    EXPECT_TRUE(guideWindow->isVisible());
    guideWindow->close();

    QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), 10000);
}

// Before the password is asked for, the maker's web server is asked for its small file: a
// server without it, or no server at all, means no Internet, with the transfer's error first.
TEST_P(UpdateWindowTest, InternetUpdateFirstAsksWhetherTheServerAnswers)
{
    QTemporaryDir served;
    LoopbackServer web(LoopbackServer::Protocol::Http, served.path());
    ASSERT_FALSE(web.address().isEmpty()) << web.failure().toStdString();
    int asked = 0;
    auto* poll = new QTimer(main.get());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&asked] {
        if (auto* dialog = qobject_cast<gui::FrmHeslo*>(QApplication::activeModalWidget())) {
            ++asked;
            dialog->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        }
    });
    poll->start();
    struct Case {
        const char* name;
        QString server;
        bool probeServed;
        QString error; // the start of the first message; empty: none
    };
    const std::vector<Case> cases = {
        {"no probe file", web.address(), false, QStringLiteral("22\r\n")},
        {"nobody listens", QStringLiteral("http://127.0.0.1:9/"), false, QStringLiteral("7\r\n")},
        {"the server answers", web.address(), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxSeam::clearShown();
        asked = 0;
        if (c.probeServed)
            serveProbe(served.path());
        settings->setValue(app::SettingKey::HttpServer, c.server);
        // The main window switches its menus on again at its next tick after an update.
        QTRY_VERIFY(main->menusAboveOffered(QStringLiteral("mnuInternet")));
        main->menuItem(QStringLiteral("mnuInternet"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), 20000);
        if (c.error.isEmpty()) {
            // Online: the password is asked for; cancelling it ends the update quietly.
            EXPECT_EQ(asked, 1);
            EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
        } else {
            EXPECT_EQ(asked, 0);
            ASSERT_EQ(shownTexts().size(), 2) << shownTexts().join(u'|').toStdString();
            EXPECT_TRUE(shownTexts().at(0).startsWith(c.error));
            EXPECT_EQ(shownTexts().at(1), app::txt(639));
        }
        expectDataUnchanged();
    }
    poll->stop();
}

TEST_P(UpdateWindowTest, WithoutAServerTheInternetIsNotAvailable)
{
    startFromInternet(QStringLiteral("aktual"));
    QTRY_VERIFY(!updateWindow());
    EXPECT_EQ(shownTexts(), QStringList{app::txt(639)});
    expectDataUnchanged();
}

TEST_P(UpdateWindowTest, DataNeedingANewerProgramWaitForItsNextStart)
{
    startFromDisk(demoPackages().newer);
    QTRY_VERIFY_WITH_TIMEOUT(!updateWindow(), UpdateMilliseconds);
    ASSERT_EQ(shownTexts().size(), 2) << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shownTexts().at(0).startsWith(app::txt(2808)));
    EXPECT_EQ(shownTexts().at(1), app::txt(2820));
    EXPECT_EQ(settings->value(app::SettingKey::Aktual), QStringLiteral("Z"));
    EXPECT_EQ(settings->value(app::SettingKey::AktualRok), QStringLiteral("2026"));
    EXPECT_EQ(settings->value(app::SettingKey::AktualMesic), QStringLiteral("11"));
    EXPECT_EQ(testsupport::databaseDigest(*database), before);

    // The next start with the same program: the data phase runs without a login dialog,
    // fails again, and the user gives it up, so the start after it is an ordinary one.
    main.reset();
    MessageBoxSeam::clearShown();
    MessageBoxSeam::setInspector([](QDialog& box) {
        for (QPushButton* button : box.findChildren<QPushButton*>())
            if (button->text() == app::txt(677))
                button->click();
    });
    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(MessageBoxSeam::shown().size() >= 2, UpdateMilliseconds);
    QTRY_VERIFY(!updateWindow());
    MessageBoxSeam::setInspector({});
    EXPECT_TRUE(shownTexts().at(0).startsWith(app::txt(2808)));
    EXPECT_EQ(shownTexts().at(1), app::txt(2821));
    EXPECT_TRUE(pendingSettingsEmpty());
    expectDataUnchanged();
    EXPECT_TRUE(main->session().isConnected());
}

TEST_P(UpdateWindowTest, PendingDataPhaseCompletesAtTheNextStart)
{
    update::stagePackage(demoPackages().good, update::stagingFolder(dataFolder()),
                         data::DatabaseKind::Ferrous, nullptr);
    setPending(QStringLiteral("Z"), QStringLiteral("2026"), QStringLiteral("11"));
    main.reset();
    startProgram();
    // The start takes the saved login straight to the database and to the data phase.
    EXPECT_TRUE(!main->loginDialog() || !main->loginDialog()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(updateWindow() && updateWindow()->completed(), UpdateMilliseconds);
    EXPECT_TRUE(!main->loginDialog() || !main->loginDialog()->isVisible());
    expectDemoData();
    EXPECT_TRUE(pendingSettingsEmpty());
    EXPECT_FALSE(QFileInfo::exists(update::stagingFolder(dataFolder())));
}

TEST_P(UpdateWindowTest, FailedPendingPhaseIsKeptOnlyWhenTheUserSaysSo)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "given up");
        // The kept copy has lost a part.
        const QString staged =
            update::stagePackage(demoPackages().good, update::stagingFolder(dataFolder()),
                                 data::DatabaseKind::Ferrous, nullptr);
        QFile::remove(staged.left(staged.size() - 2) + QStringLiteral("00"));
        setPending(QStringLiteral("Z"), QStringLiteral("2026"), QStringLiteral("11"));
        main.reset();
        MessageBoxSeam::clearShown();
        answerQuestionsWith(app::txt(keep ? 676 : 677));
        startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(MessageBoxSeam::shown().size() >= 2 && !updateWindow(),
                                 UpdateMilliseconds);
        MessageBoxSeam::setInspector({});
        EXPECT_TRUE(shownTexts().at(0).startsWith(app::txt(642)));
        EXPECT_EQ(shownTexts().at(1), app::txt(2821));
        EXPECT_EQ(pendingSettingsEmpty(), !keep);
        EXPECT_EQ(QFileInfo::exists(staged), keep);
        EXPECT_EQ(testsupport::databaseDigest(*database), before);
    }
}

TEST_P(UpdateWindowTest, DamagedPendingSettingsAreClearedAndTheLoginGoesOn)
{
    for (const auto& [kind, year, month] :
         {std::tuple{"X", "2026", "11"}, std::tuple{"Z", "26", "11"},
          std::tuple{"NZ", "2026", "13"}, std::tuple{"", "2026", "0"}}) {
        SCOPED_TRACE(std::string(kind) + "/" + year + "/" + month);
        setPending(QLatin1String(kind), QLatin1String(year), QLatin1String(month));
        main.reset();
        startProgram();
        ASSERT_NE(main->loginDialog(), nullptr);
        EXPECT_TRUE(main->loginDialog()->isVisible());
        EXPECT_TRUE(pendingSettingsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, UpdateWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
} // namespace guitest
