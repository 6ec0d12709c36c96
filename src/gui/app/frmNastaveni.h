#pragma once

#include "app/SettingsDialogValues.h"

#include <QDialog>
#include <QProcessEnvironment>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace app
{
class PasswordStore;
class Settings;
} // namespace app

namespace controls
{
class FocusLabel;
}

namespace gui
{

class TrustedKeyPage;

// The settings dialog: the language, background pictures, window positions, the grade table at
// start, the Internet connection of the update with its proxy, and the maker's key that update
// packages are checked against. OK saves everything and
// switches the language; Cancel leaves every setting as it was. The proxy password is kept in
// the password store, never in the settings.
class frmNastaveni : public QDialog
{
    Q_OBJECT

public:
    // environment: where the system's proxy is looked up.
    frmNastaveni(app::Settings& settings, app::PasswordStore& passwords, QWidget* parent = nullptr,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // What the dialog shows now (after OK: what was saved).
    app::SettingsDialogValues values() const;

public slots:
    void NactiTexty();
    void accept() override;
    void reject() override;

signals:
    // After OK has saved: the main window takes `Mer` (join) and `Pozadi` (picture) from here.
    void saved(const app::SettingsDialogValues& values);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildGeneralTab();
    QWidget* buildInternetTab();
    QCheckBox* addCheck(QGridLayout* grid, const QString& name, const QString& labelName, int text);
    QLineEdit* addField(QGridLayout* grid, const QString& name, const QString& labelName, int text);
    void display(const app::SettingsDialogValues& values);
    app::ProxyAuthentication chosenAuthentication() const;
    void applyProxyFieldStates();
    void closeDialog();

    app::Settings& m_settings;
    // The values the dialog opened with: OK writes what differs from them.
    app::SettingsDialogValues m_shown;
    app::PasswordStore& m_passwords;

    QTabWidget* m_tabs;
    controls::FocusLabel* m_languageLabel;
    QComboBox* m_language;
    // The check boxes of the general tab with their labels and the labels' text numbers.
    struct LabelledCheck {
        QCheckBox* box;
        controls::FocusLabel* label;
        int text;
    };
    QList<LabelledCheck> m_checks;
    QCheckBox* m_picture;
    QCheckBox* m_position;
    QCheckBox* m_run;
    QCheckBox* m_join;
    QCheckBox* m_useFtp;
    QGroupBox* m_proxyFrame;
    QLineEdit* m_proxyAddress;
    QLineEdit* m_proxyPort;
    QLineEdit* m_proxyUser;
    QLineEdit* m_proxyPassword;
    // The proxy fields with their labels and the labels' text numbers.
    struct LabelledField {
        QLineEdit* field;
        controls::FocusLabel* label;
        int text;
    };
    QList<LabelledField> m_fields;
    QRadioButton* m_noAuth;
    QRadioButton* m_auth1;
    QRadioButton* m_auth2;
    TrustedKeyPage* m_keyPage;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace gui
