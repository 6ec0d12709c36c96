// The settings dialog driven by its controls: OK saves, Cancel leaves everything, the proxy
// login decides the proxy fields, the Internet tab follows the FTP choice, and the maker's key
// of the update is replaced only with a key the user has confirmed by its fingerprint.

#include "DialogChecks.h"

#include "app/LanguageSwitch.h"
#include "app/MessageStyles.h"
#include "app/Settings.h"
#include "app/StoredPasswords.h"
#include "app/TextTable.h"
#include "app/frmNastaveni.h"
#include "update/PackageSignature.h"
#include "update/TrustedKey.h"
#include "widgets/FileDialogSeam.h"
#include "widgets/FrmMBox.h"
#include "widgets/MessageBoxSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using app::SettingKey;
using gui::frmNastaveni;

// Each test gets a fresh temporary folder holding the settings files, plus a password store kept
// in memory. The dialog reads and writes both, so the tests can check results by reading the files
// and the store back.
class SettingsDialogTest : public ::testing::Test
{
protected:
    // Tests switch the program language; restoring Czech here keeps each later test starting from
    // the same language.
    void TearDown() override { app::setCurrentLanguage(app::lang::Czech); }

    // Builds the dialog over the fixture's settings and password store, with the given process
    // environment. The default is empty, so no system proxy variable is seen. The dialog is shown
    // because the clicks below need visible widgets.
    std::unique_ptr<frmNastaveni> open(const QProcessEnvironment& environment = {})
    {
        auto dialog = std::make_unique<frmNastaveni>(settings, passwords, nullptr, environment);
        dialog->show();
        return dialog;
    }
    // Finds a child widget by its object name. A missing name is reported as a failed expectation
    // that names the widget.
    template <typename T> T* child(QWidget& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks at x = 4 and half the height, near the left edge. For a widget 20 pixels high that is
    // the point (4, 10).
    void click(QWidget& dialog, const char* name)
    {
        QWidget* widget = child<QWidget>(dialog, name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    }
    // Clears the field and then types key by key, so the dialog reacts as it does to typing rather
    // than to a setText.
    void type(QWidget& dialog, const char* name, const QString& text)
    {
        auto* field = child<QLineEdit>(dialog, name);
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Flushes the settings to disk and returns the raw bytes of both ini files joined together. A
    // file that cannot be opened adds nothing. Tests compare or search these bytes to prove what
    // was written and what was not, for example that no password text reaches disk.
    QByteArray settingsFiles()
    {
        settings.sync();
        QByteArray all;
        for (const char* name : {"BREX 32.ini", "PelZak.ini"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
    // Stores a known value for each setting the tests change, including a proxy password saved
    // through the password store, so that OK and Cancel have something to overwrite or keep.
    void storeSomeSettings()
    {
        settings.setValue(SettingKey::Picture, QStringLiteral("0"));
        settings.setValue(SettingKey::Position, QStringLiteral("0"));
        settings.setValue(SettingKey::Run, QStringLiteral("1"));
        settings.setValue(SettingKey::NormalOrFTP, QStringLiteral("True"));
        settings.setValue(SettingKey::ProxyAdres, QStringLiteral("old.proxy"));
        settings.setValue(SettingKey::ProxyPort, QStringLiteral("8080"));
        settings.setValue(SettingKey::ProxyUser, QStringLiteral("olduser"));
        settings.setValue(SettingKey::Authentification, QStringLiteral("Auth1"));
        app::saveProxyPassword(passwords, settings, QStringLiteral("old-secret"));
    }

    // Declared before settings because members are built in declaration order, and settings is
    // constructed from this folder's path.
    QTemporaryDir folder;
    app::Settings settings{folder.path()};
    app::MemoryPasswordStore passwords;
};

TEST_F(SettingsDialogTest, OkSavesWhatWasChosenAndSwitchesTheLanguage)
{
    storeSomeSettings();
    auto dialog = open();
    // Counts emissions of saved; OK must emit it exactly once.
    QSignalSpy saved(dialog.get(), &frmNastaveni::saved);
    // The stored password is loaded into the field, but masked.
    EXPECT_EQ(child<QLineEdit>(*dialog, "txtProxyPass")->text(), QStringLiteral("old-secret"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "txtProxyPass")->echoMode(), QLineEdit::Password);

    // Each click flips a value stored above: Picture goes from 0 to 1, Position from 0 to 1
    // (through its label), and Run from 1 to 0, as the checks after OK expect.
    click(*dialog, "chkPozadi");
    click(*dialog, "lblUkladat"); // the label toggles its box
    click(*dialog, "chkSpusteni");
    child<QComboBox>(*dialog, "cmbJazyk")->setCurrentIndex(3); // German
    // The proxy fields are on the second tab, which is enabled because NormalOrFTP was stored as
    // True.
    child<QTabWidget>(*dialog, "ssTabZakl")->setCurrentIndex(1);
    click(*dialog, "optAuth2");
    type(*dialog, "txtProxy", QStringLiteral("proxy.example"));
    type(*dialog, "txtProxyPort", QStringLiteral("3128"));
    type(*dialog, "txtProxyUser", QStringLiteral("anna"));
    type(*dialog, "txtProxyPass", QStringLiteral("Nove-heslo_7"));
    click(*dialog, "cmdOK");

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(settings.value(SettingKey::Picture), QStringLiteral("1"));
    EXPECT_EQ(settings.value(SettingKey::Position), QStringLiteral("1"));
    EXPECT_EQ(settings.value(SettingKey::Run), QStringLiteral("0"));
    EXPECT_EQ(settings.value(SettingKey::Language), QStringLiteral("9000"));
    EXPECT_EQ(settings.value(SettingKey::NormalOrFTP), QStringLiteral("True"));
    EXPECT_EQ(settings.value(SettingKey::ProxyAdres), QStringLiteral("proxy.example"));
    EXPECT_EQ(settings.value(SettingKey::ProxyPort), QStringLiteral("3128"));
    EXPECT_EQ(settings.value(SettingKey::ProxyUser), QStringLiteral("anna"));
    EXPECT_EQ(settings.value(SettingKey::Authentification), QStringLiteral("Auth2"));
    EXPECT_EQ(app::loadProxyPassword(passwords).password, QStringLiteral("Nove-heslo_7"));
    // The password goes only to the password store: the ini bytes must contain neither the new
    // password nor the old one.
    const QByteArray files = settingsFiles();
    EXPECT_FALSE(files.contains("Nove-heslo")) << files.toStdString();
    EXPECT_FALSE(files.contains("old-secret")) << files.toStdString();

    // The program speaks German at once, the dialog included.
    EXPECT_EQ(app::currentLanguage(), app::lang::German);
    // The title is looked up in the German text table, which shows the open dialog retranslated
    // itself.
    EXPECT_EQ(dialog->windowTitle(), app::TextTable::instance().text(191, app::lang::German));
    ASSERT_EQ(saved.size(), 1);
    // The saved signal carries the chosen values as a SettingsDialogValues in its first argument.
    const auto values = saved.first().first().value<app::SettingsDialogValues>();
    EXPECT_TRUE(values.picture);
    EXPECT_FALSE(values.join);
}

// This password store answers Unavailable to every call. The dialog is opened twice with a proxy
// login, and the message about it must appear only once, with the password kept out of the ini
// files.
TEST_F(SettingsDialogTest, AProxyPasswordThatCannotBeKeptIsToldOnce)
{
    // A computer without a keyring.
    class NoKeyring : public app::PasswordStore
    {
    public:
        Loaded load(const QString&) override { return {Status::Unavailable, QString()}; }
        Status save(const QString&, const QString&) override { return Status::Unavailable; }
        Status remove(const QString&) override { return Status::Unavailable; }
    } none;
    settings.setValue(SettingKey::NormalOrFTP, QStringLiteral("True")); // the proxy fields open
    MessageBoxSeam::enable();
    // Each round uses a fresh dialog, yet only one message is expected over both rounds, so the
    // second dialog must not warn again.
    for (int time = 0; time < 2; ++time) {
        frmNastaveni dialog(settings, none, nullptr, {});
        dialog.show();
        child<QTabWidget>(dialog, "ssTabZakl")->setCurrentIndex(1);
        click(dialog, "optAuth2");
        type(dialog, "txtProxyUser", QStringLiteral("anna"));
        type(dialog, "txtProxyPass", QStringLiteral("Nove-heslo_7"));
        click(dialog, "cmdOK");
    }
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(MessageBoxSeam::shown().first().text, app::txt(2502));
    MessageBoxSeam::disable();
    EXPECT_FALSE(settingsFiles().contains("Nove-heslo"));
}

// After every kind of control has been changed, Cancel must leave the ini bytes identical, the
// stored password unchanged and the language Czech.
TEST_F(SettingsDialogTest, CancelLeavesEverySettingAsItWas)
{
    storeSomeSettings();
    // A snapshot of the files is taken before the dialog opens and compared byte for byte after
    // Cancel.
    const QByteArray before = settingsFiles();
    auto dialog = open();
    click(*dialog, "chkPozadi");
    click(*dialog, "chkUkladat");
    click(*dialog, "lblSpousteni");
    child<QComboBox>(*dialog, "cmbJazyk")->setCurrentIndex(2);
    child<QTabWidget>(*dialog, "ssTabZakl")->setCurrentIndex(1);
    click(*dialog, "optNoneAuth");
    type(*dialog, "txtProxy", QStringLiteral("elsewhere"));
    type(*dialog, "txtProxyPass", QStringLiteral("other"));
    // Back on the first tab the FTP box is unticked, which disables the proxy tab. This is done
    // last, so the proxy edits above were still possible.
    child<QTabWidget>(*dialog, "ssTabZakl")->setCurrentIndex(0);
    click(*dialog, "chkHTMLOrFTP");
    click(*dialog, "cmdCancel");

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(settingsFiles(), before);
    EXPECT_EQ(app::loadProxyPassword(passwords).password, QStringLiteral("old-secret"));
    EXPECT_EQ(app::currentLanguage(), app::lang::Czech);
}

// Each case gives a stored Authentification value, an optional click, the option that should
// appear checked, and which fields should be enabled. Empty and unknown values check nothing and
// leave all four fields open. None closes all four, Auth1 leaves only address and port open, and
// Auth2 opens everything.
TEST_F(SettingsDialogTest, ProxyLoginDecidesWhichFieldsCanBeTyped)
{
    struct Case {
        const char* stored;  // "Authentification"
        const char* clicked; // option clicked, nullptr for none
        const char* checked; // option shown checked, nullptr for none
        bool addressAndPort;
        bool userAndPassword;
    };
    const Case cases[] = {
        {"", nullptr, nullptr, true, true},
        {"Kerberos", nullptr, nullptr, true, true},
        {"None", nullptr, "optNoneAuth", false, false},
        {"Auth1", nullptr, "optAuth1", true, false},
        {"Auth2", nullptr, "optAuth2", true, true},
        {"Auth2", "optNoneAuth", "optNoneAuth", false, false},
        {"None", "optAuth1", "optAuth1", true, false},
        {"Auth1", "optAuth2", "optAuth2", true, true},
    };
    // The Internet tab must be enabled so that the clicks can reach its options.
    settings.setValue(SettingKey::NormalOrFTP, QStringLiteral("True"));
    for (const Case& c : cases) {
        // Names the case in any failure message, for example "Auth2 optNoneAuth".
        SCOPED_TRACE(testing::Message() << c.stored << " " << (c.clicked ? c.clicked : "-"));
        settings.setValue(SettingKey::Authentification, QString::fromLatin1(c.stored));
        auto dialog = open();
        child<QTabWidget>(*dialog, "ssTabZakl")->setCurrentIndex(1);
        if (c.clicked)
            click(*dialog, c.clicked);
        for (const char* option : {"optNoneAuth", "optAuth1", "optAuth2"}) {
            // At most one option may be ticked. For {"None", "optAuth1", ...} only optAuth1 must
            // be checked; when checked is null, none may be.
            const bool shouldBeChecked = c.checked && QByteArray(c.checked) == option;
            EXPECT_EQ(child<QRadioButton>(*dialog, option)->isChecked(), shouldBeChecked) << option;
        }
        for (const char* field : {"txtProxy", "txtProxyPort"})
            EXPECT_EQ(child<QWidget>(*dialog, field)->isEnabled(), c.addressAndPort) << field;
        for (const char* field : {"txtProxyUser", "txtProxyPass"})
            EXPECT_EQ(child<QWidget>(*dialog, field)->isEnabled(), c.userAndPassword) << field;
        // Cancel writes nothing, so the next case starts from its own stored value.
        click(*dialog, "cmdCancel");
    }
}

// Of the stored values False, True and empty, only True ticks the FTP box and enables tab 1. A
// click on the box flips both, and a click on its label flips them back.
TEST_F(SettingsDialogTest, InternetTabFollowsTheFtpChoice)
{
    for (const char* stored : {"False", "True", ""}) {
        SCOPED_TRACE(stored);
        settings.setValue(SettingKey::NormalOrFTP, QString::fromLatin1(stored));
        auto dialog = open();
        auto* tabs = child<QTabWidget>(*dialog, "ssTabZakl");
        auto* ftp = child<QCheckBox>(*dialog, "chkHTMLOrFTP");
        // An empty value counts as off, just like False.
        const bool on = QByteArray(stored) == "True";
        EXPECT_EQ(ftp->isChecked(), on);
        EXPECT_EQ(tabs->isTabEnabled(1), on);
        click(*dialog, "chkHTMLOrFTP");
        EXPECT_EQ(tabs->isTabEnabled(1), !on);
        click(*dialog, "lblHTMLOrFTP");
        EXPECT_EQ(ftp->isChecked(), on);
        EXPECT_EQ(tabs->isTabEnabled(1), on);
        click(*dialog, "cmdCancel");
    }
}

// Proxy variables in the process environment fill empty proxy fields. With both variables given,
// the fields show host b and port 21 from ftp_proxy rather than the values from http_proxy.
TEST_F(SettingsDialogTest, EmptyProxyFieldsOfferTheSystemProxy)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("http_proxy"), QStringLiteral("http://a:80/"));
    environment.insert(QStringLiteral("ftp_proxy"), QStringLiteral("http://user:pw@b:21/"));
    {
        auto dialog = open(environment);
        EXPECT_EQ(child<QLineEdit>(*dialog, "txtProxy")->text(), QStringLiteral("b"));
        EXPECT_EQ(child<QLineEdit>(*dialog, "txtProxyPort")->text(), QStringLiteral("21"));
        // The login inside the variable is not offered.
        EXPECT_TRUE(child<QLineEdit>(*dialog, "txtProxyUser")->text().isEmpty());
        EXPECT_TRUE(child<QLineEdit>(*dialog, "txtProxyPass")->text().isEmpty());
        click(*dialog, "cmdCancel");
    }
    // A stored address wins over the environment, while the empty port is still filled with 21
    // from the variable, so each field is filled separately.
    settings.setValue(SettingKey::ProxyAdres, QStringLiteral("mine"));
    auto dialog = open(environment);
    EXPECT_EQ(child<QLineEdit>(*dialog, "txtProxy")->text(), QStringLiteral("mine"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "txtProxyPort")->text(), QStringLiteral("21"));
}

TEST_F(SettingsDialogTest, LabelOfTheFocusedControlIsRed)
{
    auto dialog = open();
    // Focus only moves inside the active window; without this the colour checks would find nothing
    // focused.
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto colourOf = [&](const char* label) {
        return child<QLabel>(*dialog, label)->palette().color(QPalette::WindowText);
    };
    // A click on a label moves focus to its control and, for a check box, ticks it. The label of
    // the focused control turns red and the other labels stay black.
    click(*dialog, "lblPozadi");
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkPozadi")->hasFocus());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkPozadi")->isChecked());
    EXPECT_EQ(colourOf("lblPozadi"), QColor(Qt::red));
    EXPECT_EQ(colourOf("lblUkladat"), QColor(Qt::black));

    click(*dialog, "lblJazyk");
    EXPECT_TRUE(child<QComboBox>(*dialog, "cmbJazyk")->hasFocus());
    EXPECT_EQ(colourOf("lblJazyk"), QColor(Qt::red));
    EXPECT_EQ(colourOf("lblPozadi"), QColor(Qt::black));

    auto* ok = child<QPushButton>(*dialog, "cmdOK");
    ok->setFocus();
    // For a button the red is its own button text, and leaving the combo box turns lblJazyk back
    // to black.
    EXPECT_EQ(ok->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(colourOf("lblJazyk"), QColor(Qt::black));
    click(*dialog, "cmdCancel");
}

// In each of the four languages, the first tab's title and a label come from the text table,
// chkSlucovat stays hidden, and the combo box shows the current language's name. Every tab is then
// checked for cut-off or overlapping widgets and saved as a screenshot named by tab and language.
TEST_F(SettingsDialogTest, NothingIsCutOffOrUntranslatedOnEitherTab)
{
    // NormalOrFTP set to True enables the second tab, so it can be shown and checked as well.
    settings.setValue(SettingKey::NormalOrFTP, QStringLiteral("True"));
    for (const int jazyk :
         {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        SCOPED_TRACE(jazyk);
        app::setCurrentLanguage(jazyk);
        auto dialog = open();
        auto* tabs = child<QTabWidget>(*dialog, "ssTabZakl");
        EXPECT_EQ(tabs->tabText(0), app::txt(686));
        EXPECT_EQ(child<QLabel>(*dialog, "lblSpousteni")->text(), app::txt(407));
        EXPECT_FALSE(child<QCheckBox>(*dialog, "chkSlucovat")->isVisible());
        EXPECT_EQ(child<QComboBox>(*dialog, "cmbJazyk")->currentText(),
                  app::txt(app::languageNameText(jazyk)));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            guitest::expectNothingCutOffOrOverlapping(*dialog);
            guitest::saveScreenshot(
                *dialog,
                QStringLiteral("frmNastaveni-%1-%2").arg(tab).arg(guitest::languageTag(jazyk)));
        }
        click(*dialog, "cmdCancel");
    }
}

// The key page with a key file or pasted text ready and the boxes answered by the test.
class SettingsDialogKeyTest : public SettingsDialogTest
{
protected:
    // Every key test answers message boxes through MessageBoxSeam, so recording is switched on
    // before each test.
    void SetUp() override { MessageBoxSeam::enable(); }
    // Switches off both seams and then runs the base TearDown, which resets the language.
    void TearDown() override
    {
        MessageBoxSeam::disable();
        FileDialogSeam::clear();
        SettingsDialogTest::TearDown();
    }

    // Writes the bytes into the test folder and returns the file's path. A failure to open the
    // file is reported as a failed expectation.
    QString keyFile(const char* name, const QByteArray& content)
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    std::unique_ptr<frmNastaveni> openKeyPage()
    {
        auto dialog = open();
        // Tab 2 is the key page.
        child<QTabWidget>(*dialog, "ssTabZakl")->setCurrentIndex(2);
        return dialog;
    }
    // The file name and the answer must be set before the click, because the button takes the file
    // and asks its question during the click.
    void chooseFile(QWidget& dialog, const QString& path, int answer)
    {
        FileDialogSeam::setNextFileName(path);
        MessageBoxSeam::setNextAnswer(answer);
        child<QPushButton>(dialog, "cmdKlicZeSouboru")->click();
    }
    QString shownFingerprint(QWidget& dialog)
    {
        return child<QLabel>(dialog, "lblOtiskKlice")->text();
    }
    // Reads through a separate Settings object on the same folder, so the value comes from the
    // files on disk.
    QString storedKey() { return app::Settings(folder.path()).value(SettingKey::UpdatePublicKey); }

    // The default key, which the page shows while nothing else is stored.
    const QByteArray releaseKey = settings.defaultValue(SettingKey::UpdatePublicKey).toLatin1();
    // A newly generated public key, used as the key that is offered instead of the default.
    const QByteArray makerKey = update::generateSigningKeys().publicKey;
};

// The default key's fingerprint is shown first. Choosing a file with the new key asks a Yes/No
// question, and Yes shows the new fingerprint. OK then stores the key both in the shared settings
// and on disk, where a reopened dialog finds it.
TEST_F(SettingsDialogKeyTest, AKeyFileConfirmedWithYesIsTrustedOnOk)
{
    auto dialog = openKeyPage();
    const QString releaseFingerprint = update::keyFingerprint(releaseKey);
    const QString makerFingerprint = update::keyFingerprint(makerKey);
    EXPECT_EQ(shownFingerprint(*dialog), releaseFingerprint);

    // The file ends with a newline, yet the stored key must equal the key without it.
    chooseFile(*dialog, keyFile("maker.pub", makerKey + "\n"), app::answer::Yes);

    // The question names both fingerprints, so that the new one can be compared before Yes.
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    const ShownMessage& question = MessageBoxSeam::shown().first();
    EXPECT_EQ(question.kind, ShownMessage::Kind::YesNo);
    EXPECT_EQ(question.text, app::txt(2997).arg(releaseFingerprint, makerFingerprint));
    EXPECT_EQ(shownFingerprint(*dialog), makerFingerprint);
    click(*dialog, "cmdOK");

    // In the settings the program shares with the update, and in the file the next start or
    // brex-cli reads.
    EXPECT_EQ(settings.value(SettingKey::UpdatePublicKey), QString::fromLatin1(makerKey));
    EXPECT_EQ(storedKey(), QString::fromLatin1(makerKey));
    auto reopened = openKeyPage();
    EXPECT_EQ(shownFingerprint(*reopened), makerFingerprint);
}

// Two ways of not trusting the new key: Cancel to the question followed by OK, and Yes followed by
// Cancel. Both keep the default key and write no key into the ini files.
TEST_F(SettingsDialogKeyTest, NoOrCancelKeepsTheTrustedKey)
{
    const QString releaseFingerprint = update::keyFingerprint(releaseKey);
    const QString path = keyFile("maker.pub", makerKey);
    {
        SCOPED_TRACE("No, then OK");
        auto dialog = openKeyPage();
        // Answering Cancel to the question is treated like No.
        chooseFile(*dialog, path, app::answer::Cancel);
        EXPECT_EQ(MessageBoxSeam::shown().size(), 1);
        EXPECT_EQ(shownFingerprint(*dialog), releaseFingerprint);
        click(*dialog, "cmdOK");
    }
    // The release key stays the default: nothing was written for it.
    EXPECT_FALSE(settingsFiles().contains("PublicKey"));
    EXPECT_EQ(storedKey(), QString::fromLatin1(releaseKey));
    {
        SCOPED_TRACE("Yes, then Cancel");
        auto dialog = openKeyPage();
        chooseFile(*dialog, path, app::answer::Yes);
        click(*dialog, "cmdCancel");
    }
    EXPECT_FALSE(settingsFiles().contains("PublicKey"));
    EXPECT_EQ(storedKey(), QString::fromLatin1(releaseKey));
}

// Each bad file gets exactly one warning, no question, and the default fingerprint stays. The
// cases are an empty file, a valid key followed by 1 << 20 = 1,048,576 spaces, 8 binary bytes, 64
// and 31 bytes in base64, and a path that does not exist.
TEST_F(SettingsDialogKeyTest, AFileThatIsNotAPublicKeyIsRefusedWithoutAQuestion)
{
    const struct {
        const char* name;
        QString path;
        bool readable;
    } cases[] = {
        {"empty", keyFile("empty.pub", ""), true},
        {"huge", keyFile("huge.pub", makerKey + QByteArray(1 << 20, ' ')), true},
        {"binary",
         keyFile("junk.bin", QByteArray("\x7f"
                                        "ELF\x02\x01\x01\x00",
                                        8)),
         true},
        {"a signature", keyFile("sig.pub", QByteArray(64, '\x01').toBase64()), true},
        {"31 bytes", keyFile("short.pub", QByteArray(31, '\x01').toBase64()), true},
        {"missing", folder.filePath(QStringLiteral("nowhere.pub")), false},
    };
    auto dialog = openKeyPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so every case counts its own single message.
        MessageBoxSeam::clearShown();
        chooseFile(*dialog, c.path, app::answer::Yes);
        ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
        const ShownMessage& refusal = MessageBoxSeam::shown().first();
        // The message shows the path with native separators, such as backslashes on Windows.
        const QString shownPath = QDir::toNativeSeparators(c.path);
        EXPECT_EQ(refusal.kind, ShownMessage::Kind::Warning);
        // A readable file gets text 2998, a blank line and the path; a missing file gets text 2999
        // with the path inserted.
        EXPECT_EQ(refusal.text, c.readable ? app::txt(2998) + QStringLiteral("\n\n") + shownPath
                                           : app::txt(2999).arg(shownPath));
        EXPECT_EQ(shownFingerprint(*dialog), update::keyFingerprint(releaseKey));
    }
    click(*dialog, "cmdOK");
    EXPECT_EQ(storedKey(), QString::fromLatin1(releaseKey));
}

// With an empty stored key the page shows text 2993 instead of a fingerprint. Pasted text that is
// empty, blank, other words, the first 40 characters of the key, or the key twice is refused with
// text 2998 and left in the field.
TEST_F(SettingsDialogKeyTest, PastedTextIsTakenOnlyWhenItIsAKey)
{
    // Nothing valid is stored: the page says that every update is refused.
    settings.setValue(SettingKey::UpdatePublicKey, QString());
    auto dialog = openKeyPage();
    EXPECT_EQ(shownFingerprint(*dialog), app::txt(2993));

    for (const QString& notAKey :
         {QString(), QStringLiteral("   "), QStringLiteral("maker key!"),
          QString::fromLatin1(makerKey.left(40)), QString::fromLatin1(makerKey + makerKey)}) {
        SCOPED_TRACE(notAKey.toStdString());
        MessageBoxSeam::clearShown();
        type(*dialog, "txtKlic", notAKey);
        click(*dialog, "cmdVlozenyKlic");
        ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
        EXPECT_EQ(MessageBoxSeam::shown().first().text, app::txt(2998));
        EXPECT_EQ(child<QLineEdit>(*dialog, "txtKlic")->text(), notAKey); // to be corrected
    }

    MessageBoxSeam::clearShown();
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    // Spaces around a valid key are trimmed. Return in the field offers the key instead of
    // triggering the default OK button, and after Yes the field is emptied and the new fingerprint
    // is shown.
    type(*dialog, "txtKlic", QStringLiteral("  ") + QString::fromLatin1(makerKey) + "  ");
    QTest::keyClick(child<QLineEdit>(*dialog, "txtKlic"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()); // Enter offered the key; it did not press OK
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    // With no valid old key, the question shows text 2993 where the old fingerprint would be.
    EXPECT_EQ(MessageBoxSeam::shown().first().text,
              app::txt(2997).arg(app::txt(2993), update::keyFingerprint(makerKey)));
    EXPECT_TRUE(child<QLineEdit>(*dialog, "txtKlic")->text().isEmpty());
    EXPECT_EQ(shownFingerprint(*dialog), update::keyFingerprint(makerKey));
    // With the field empty again, Enter is the dialog's OK, as the user expects after a Yes.
    QTest::keyClick(child<QLineEdit>(*dialog, "txtKlic"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // Still one message: the second Return asked nothing, closed the dialog with OK and stored the
    // key.
    EXPECT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(storedKey(), QString::fromLatin1(makerKey));
}

// Without a valid key the page says so in a sentence instead of a fingerprint; it fits as well.
TEST_F(SettingsDialogKeyTest, AMissingKeyIsToldInEveryLanguage)
{
    // "damaged" is not a key, so the page shows text 2993, just as for an empty value, and that
    // layout is checked and photographed in every language.
    settings.setValue(SettingKey::UpdatePublicKey, QStringLiteral("damaged"));
    for (const int jazyk : guitest::everyLanguage()) {
        SCOPED_TRACE(jazyk);
        app::setCurrentLanguage(jazyk);
        auto dialog = openKeyPage();
        EXPECT_EQ(shownFingerprint(*dialog), app::txt(2993));
        guitest::expectNothingCutOffOrOverlapping(*dialog);
        guitest::saveScreenshot(
            *dialog, QStringLiteral("frmNastaveni-nokey-%1").arg(guitest::languageTag(jazyk)));
        click(*dialog, "cmdCancel");
    }
}

} // namespace
