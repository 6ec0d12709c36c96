/*
 * Builds the modal settings dialog from three tabs, fills it from SettingsDialogValues loaded in
 * the constructor and saves what the controls hold on OK. Check boxes and proxy fields are made
 * through addCheck and addField, which record each with its label and text number in m_checks and
 * m_fields, so NactiTexty can relabel them on a language change. m_shown keeps the loaded values,
 * which saving is given. OK saves the values, writes the key page's key if changed, switches the
 * language and emits saved; OK and Cancel both store the dialog position.
 */
#include "app/frmNastaveni.h"

#include "app/LanguageSwitch.h"
#include "app/Settings.h"
#include "app/TextTable.h"
#include "app/TrustedKeyPage.h"
#include "controls/DialogPosition.h"
#include "controls/FocusHighlight.h"
#include "controls/Twips.h"
#include "shell/LanguageChoice.h"
#include "widgets/Background.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"
#include "widgets/ShellIcons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace gui
{

namespace
{

// Widths in twips, turned into pixels for this dialog by controls::twips.
constexpr int DialogWidthTwips = 6600;
constexpr int ButtonWidthTwips = 1400;

} // namespace

frmNastaveni::frmNastaveni(app::Settings& settings, app::PasswordStore& passwords, QWidget* parent,
                           const QProcessEnvironment& environment)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_settings(settings), m_passwords(passwords), m_tabs(new QTabWidget(this)),
      m_keyPage(new TrustedKeyPage(settings.value(app::SettingKey::UpdatePublicKey).toLatin1())),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmNastaveni"));
    setModal(true);
    m_tabs->setObjectName(QStringLiteral("ssTabZakl"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in most fields presses OK; the key page's paste field holds Enter back while it has
    // text.
    m_ok->setDefault(true);

    m_tabs->addTab(buildGeneralTab(), QString());
    m_tabs->addTab(buildInternetTab(), QString());
    // A tab of its own: a package from a disk is checked against the key as well, whatever the
    // Internet tab says.
    m_tabs->addTab(m_keyPage, QString());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel}) {
        button->setMinimumWidth(controls::twips(*this, ButtonWidthTwips));
        controls::FocusHighlight::attach(button, button);
        buttons->addWidget(button);
    }
    connect(m_ok, &QPushButton::clicked, this, &frmNastaveni::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmNastaveni::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    // The layout fixes the size, and the tab width below sets the width of the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_tabs->setFixedWidth(controls::twips(*this, DialogWidthTwips));

    // Loaded after the widgets exist. NactiTexty must fill the language list before display can
    // select the loaded language in it.
    m_shown = app::SettingsDialogValues::load(
        m_settings, m_passwords, app::proxyFromEnvironment(environment), app::currentLanguage());
    NactiTexty();
    display(m_shown);
    // Painted only when the background was on at opening; ticking it in the dialog changes nothing
    // until it is opened again.
    if (m_shown.picture)
        PaintBackground(this);
    // Last, when the fixed size is known.
    controls::restoreDialogPosition(*this, m_settings);
}

QCheckBox* frmNastaveni::addCheck(QGridLayout* grid, const QString& name, const QString& labelName,
                                  int text)
{
    auto* box = new QCheckBox(grid->parentWidget());
    box->setObjectName(name);
    auto* label = new controls::FocusLabel(grid->parentWidget());
    label->setObjectName(labelName);
    label->setPartner(box);
    // Each call adds a row below the last: check in column 0 aligned to the top, label in the
    // stretching column 1.
    const int row = grid->rowCount();
    grid->addWidget(box, row, 0, Qt::AlignTop);
    grid->addWidget(label, row, 1);
    // The order of addCheck calls fixes the indices in m_checks, which buildGeneralTab relies on.
    m_checks.append({box, label, text});
    return box;
}

QLineEdit* frmNastaveni::addField(QGridLayout* grid, const QString& name, const QString& labelName,
                                  int text)
{
    auto* field = new QLineEdit(grid->parentWidget());
    field->setObjectName(name);
    auto* label = new controls::FocusLabel(grid->parentWidget());
    label->setObjectName(labelName);
    label->setWordWrap(false); // short captions: one line beside the field
    label->setPartner(field);
    const int row = grid->rowCount();
    // The label spans columns 0 and 1, and the field takes column 2.
    grid->addWidget(label, row, 0, 1, 2);
    grid->addWidget(field, row, 2);
    // The order of addField calls fixes the indices in m_fields: address, port, user, password,
    // the order applyProxyFieldStates enables them in.
    m_fields.append({field, label, text});
    return field;
}

QWidget* frmNastaveni::buildGeneralTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ssTabZakl_0"));
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);

    m_languageLabel = new controls::FocusLabel(page);
    m_languageLabel->setObjectName(QStringLiteral("lblJazyk"));
    m_language = new QComboBox(page);
    m_language->setObjectName(QStringLiteral("cmbJazyk"));
    m_languageLabel->setPartner(m_language);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(m_languageLabel);
    languageRow->addWidget(m_language, 1);
    // Row 0 holds the language across both columns, so the first check lands in row 1.
    grid->addLayout(languageRow, 0, 0, 1, 2);

    m_picture = addCheck(grid, QStringLiteral("chkPozadi"), QStringLiteral("lblPozadi"), 405);
    m_position = addCheck(grid, QStringLiteral("chkUkladat"), QStringLiteral("lblUkladat"), 406);
    m_run = addCheck(grid, QStringLiteral("chkSpusteni"), QStringLiteral("lblSpousteni"), 407);
    m_join = addCheck(grid, QStringLiteral("chkSlucovat"), QStringLiteral("lblSlucovani"), 408);
    m_useFtp = addCheck(grid, QStringLiteral("chkHTMLOrFTP"), QStringLiteral("lblHTMLOrFTP"), 695);
    // Cells are merged on every start; the choice is kept but not offered.
    m_join->hide();
    // Index 3 is the fourth addCheck, the joining label; it is hidden with its check box.
    m_checks.at(3).label->hide();
    // An empty stretching row under the last one keeps the rows together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    // The Internet tab follows the check at once, not only on OK.
    connect(m_useFtp, &QCheckBox::toggled, this, [this](bool on) { m_tabs->setTabEnabled(1, on); });
    return page;
}

QWidget* frmNastaveni::buildInternetTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ssTabZakl_1"));
    auto* pageLayout = new QVBoxLayout(page);
    m_proxyFrame = new QGroupBox(page);
    m_proxyFrame->setObjectName(QStringLiteral("fraProxy"));
    pageLayout->addWidget(m_proxyFrame);
    pageLayout->addStretch();

    auto* grid = new QGridLayout(m_proxyFrame);
    grid->setColumnStretch(2, 1);
    m_proxyAddress = addField(grid, QStringLiteral("txtProxy"), QStringLiteral("lblProxy"), 690);
    m_proxyPort =
        addField(grid, QStringLiteral("txtProxyPort"), QStringLiteral("lblProxyPort"), 691);

    // An exclusive group parented to the dialog: checking one option unchecks the others.
    auto* options = new QButtonGroup(this);
    m_noAuth = new QRadioButton(m_proxyFrame);
    m_noAuth->setObjectName(QStringLiteral("optNoneAuth"));
    m_auth1 = new QRadioButton(m_proxyFrame);
    m_auth1->setObjectName(QStringLiteral("optAuth1"));
    m_auth2 = new QRadioButton(m_proxyFrame);
    m_auth2->setObjectName(QStringLiteral("optAuth2"));
    for (QRadioButton* option : {m_noAuth, m_auth1, m_auth2}) {
        options->addButton(option);
        controls::FocusHighlight::attach(option, option);
        grid->addWidget(option, grid->rowCount(), 0, 1, 3);
        // Each toggle recomputes the field states; a switch sends two toggles, one off and one on,
        // with the same end result.
        connect(option, &QRadioButton::toggled, this, &frmNastaveni::applyProxyFieldStates);
    }

    m_proxyUser =
        addField(grid, QStringLiteral("txtProxyUser"), QStringLiteral("lblProxyUser"), 696);
    m_proxyPassword =
        addField(grid, QStringLiteral("txtProxyPass"), QStringLiteral("lblProxyPass"), 697);
    m_proxyPassword->setEchoMode(QLineEdit::Password);
    return page;
}

void frmNastaveni::display(const app::SettingsDialogValues& values)
{
    // Items carry the language code as data; no match leaves the selection NactiTexty made.
    for (int i = 0; i < m_language->count(); ++i) {
        if (m_language->itemData(i).toInt() == values.language)
            m_language->setCurrentIndex(i);
    }
    m_picture->setChecked(values.picture);
    m_position->setChecked(values.position);
    m_run->setChecked(values.run);
    m_join->setChecked(values.join);
    m_useFtp->setChecked(values.useFtp);
    // Set here as well, since setChecked emits no toggled when the state does not change.
    m_tabs->setTabEnabled(1, values.useFtp);
    m_proxyAddress->setText(values.proxyAddress);
    m_proxyPort->setText(values.proxyPort);
    m_proxyUser->setText(values.proxyUser);
    m_proxyPassword->setText(values.proxyPassword);
    switch (values.authentication) {
    case app::ProxyAuthentication::None:
        m_noAuth->setChecked(true);
        break;
    case app::ProxyAuthentication::UserAtHost:
        m_auth1->setChecked(true);
        break;
    case app::ProxyAuthentication::UserAtHostAndLogin:
        m_auth2->setChecked(true);
        break;
    // Unset checks no option, so none may be checked and chosenAuthentication returns Unset until
    // the user picks one.
    case app::ProxyAuthentication::Unset:
        break;
    }
    // Called directly, since Unset or an unchanged option sends no toggle.
    applyProxyFieldStates();
}

app::ProxyAuthentication frmNastaveni::chosenAuthentication() const
{
    if (m_noAuth->isChecked())
        return app::ProxyAuthentication::None;
    if (m_auth1->isChecked())
        return app::ProxyAuthentication::UserAtHost;
    if (m_auth2->isChecked())
        return app::ProxyAuthentication::UserAtHostAndLogin;
    return app::ProxyAuthentication::Unset;
}

void frmNastaveni::applyProxyFieldStates()
{
    const app::ProxyFieldStates states = app::proxyFieldStates(chosenAuthentication());
    // In the order of m_fields; a fifth addField on this grid would read past this array.
    const bool enabled[] = {states.address, states.port, states.user, states.password};
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields.at(i).field->setEnabled(enabled[i]);
}

app::SettingsDialogValues frmNastaveni::values() const
{
    app::SettingsDialogValues values;
    values.language = m_language->currentData().toInt();
    values.picture = m_picture->isChecked();
    values.position = m_position->isChecked();
    values.run = m_run->isChecked();
    values.join = m_join->isChecked();
    values.useFtp = m_useFtp->isChecked();
    values.proxyAddress = m_proxyAddress->text();
    values.proxyPort = m_proxyPort->text();
    values.proxyUser = m_proxyUser->text();
    values.proxyPassword = m_proxyPassword->text();
    values.authentication = chosenAuthentication();
    return values;
}

void frmNastaveni::NactiTexty()
{
    setWindowTitle(app::txt(191));
    m_tabs->setTabText(0, app::txt(686));
    m_tabs->setTabText(1, app::txt(687));
    m_tabs->setTabText(2, app::txt(2990));
    m_keyPage->NactiTexty();
    m_languageLabel->setText(app::txt(400));

    // Keeps the current choice over the refill; at the first call the list is empty, its index is
    // -1, and the language in use is chosen.
    const int chosen =
        m_language->currentIndex() < 0 ? app::currentLanguage() : m_language->currentData().toInt();
    // Signals are blocked so clearing and refilling send no index changes.
    const QSignalBlocker quiet(m_language);
    m_language->clear();
    for (const app::LanguageEntry& entry : app::languageEntries()) {
        m_language->addItem(shellIcon(QStringLiteral("flag-") + entry.flag), app::txt(entry.name),
                            entry.jazyk);
        if (entry.jazyk == chosen)
            m_language->setCurrentIndex(m_language->count() - 1);
    }

    for (const LabelledCheck& check : m_checks)
        check.label->setText(app::txt(check.text));
    m_proxyFrame->setTitle(app::txt(689));
    for (const LabelledField& field : m_fields)
        field.label->setText(app::txt(field.text));
    m_noAuth->setText(app::txt(692));
    m_auth1->setText(app::txt(693));
    m_auth2->setText(app::txt(694));
    m_ok->setText(app::txt(236));
    m_cancel->setText(app::txt(333));
}

void frmNastaveni::changeEvent(QEvent* event)
{
    // A language switch from OK or elsewhere relabels an open dialog.
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    QDialog::changeEvent(event);
}

void frmNastaveni::accept()
{
    const app::SettingsDialogValues chosen = values();
    // Save is given m_shown, the values as loaded. Its result goes with the typed proxy password
    // to firstRefusal, and a refusal is reported with a message without stopping the rest of OK.
    const auto kept = chosen.save(m_settings, m_passwords, m_shown);
    if (m_passwords.firstRefusal(kept, chosen.proxyPassword))
        ShowMessage(this, app::txt(2502));
    // The update reads the key from the settings when it starts, so the next one checks
    // against the new key without a restart.
    if (m_keyPage->changed())
        m_settings.setValue(app::SettingKey::UpdatePublicKey,
                            QString::fromLatin1(m_keyPage->key()));
    // Written out before the language switch, which is given the settings too.
    m_settings.sync();
    switchLanguage(chosen.language, m_settings);
    // The position is stored before saved is emitted and the dialog closes.
    closeDialog();
    // Emitted before QDialog::accept, so handlers run while the dialog is still open and exec has
    // not returned.
    emit saved(chosen);
    QDialog::accept();
}

void frmNastaveni::reject()
{
    closeDialog();
    QDialog::reject();
}

void frmNastaveni::closeDialog()
{
    storeFormPosition(this, m_settings);
    m_settings.sync();
}

} // namespace gui
