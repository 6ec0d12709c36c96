/*
 * Builds the modal login dialog: a prompt, three labelled fields and two buttons in a grid. It
 * only collects input and signals the buttons; the controller decides what happens next.
 * retranslate sets every text from the text table and then recomputes the dialog's fixed size. It
 * runs once at construction and again on each LanguageChange. The window caption follows the
 * server field as it is typed. showEvent centres the dialog and chooses the first focused field.
 */
#include "FrmLogin.h"

#include "app/TextTable.h"
#include "app/WindowPosition.h"
#include "controls/FocusHighlight.h"
#include "shell/ShellCaptions.h"
#include "widgets/Background.h"
#include "widgets/CaptionWidth.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace
{

// The dialog's designed size, twips; it grows when a language needs more room.
constexpr int DesignWidth = 5190;
// setFixedSize sets the client area, which has no caption bar, so the caption's 390 twips come off
// the designed outer height: 2430 − 390 = 2040.
constexpr int DesignHeight = 2430 - 390; // less the caption bar

// The edit is parented to the dialog, so the dialog owns it and deletes it.
QLineEdit* field(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// With a buddy, the label's mnemonic moves the focus to that field.
QLabel* label(QWidget* parent, const char* name, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace

// Members are built in their declaration order, fields before labels, so each label's buddy
// already exists when the label is made.
FrmLogin::FrmLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_server(field(this, "txtServer")), m_user(field(this, "txtUser")),
      m_password(field(this, "txtPass")), m_serverLabel(label(this, "Label1", m_server)),
      m_userLabel(label(this, "Label2", m_user)),
      m_passwordLabel(label(this, "Label3", m_password)), m_prompt(label(this, "Label4")),
      m_continue(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setModal(true);
    m_password->setEchoMode(QLineEdit::Password);
    m_continue->setObjectName(QStringLiteral("SSCommand1"));
    m_cancel->setObjectName(QStringLiteral("SSCommand2"));
    m_continue->setDefault(true);
    // Continue is the default button. Because cancel never becomes default, Enter presses continue
    // even while cancel has the focus.
    m_continue->setAutoDefault(true);
    m_cancel->setAutoDefault(false);
    // The focused field's label and the focused button show a red caption.
    for (const auto& [field, caption] : {std::pair<QWidget*, QWidget*>{m_server, m_serverLabel},
                                         {m_user, m_userLabel},
                                         {m_password, m_passwordLabel},
                                         {m_continue, m_continue},
                                         {m_cancel, m_cancel}})
        controls::FocusHighlight::attach(field, caption);

    // Row 0 spans the prompt over both columns. Rows 1 to 3 pair each label with its field, and
    // row 4 holds the buttons pushed right by a stretch. Column 1 stretches, so the fields take
    // any spare width.
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(m_serverLabel, 1, 0);
    grid->addWidget(m_server, 1, 1);
    grid->addWidget(m_userLabel, 2, 0);
    grid->addWidget(m_user, 2, 1);
    grid->addWidget(m_passwordLabel, 3, 0);
    grid->addWidget(m_password, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continue);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    for (QLineEdit* edit : {m_server, m_user, m_password})
        edit->installEventFilter(this);
    // Every keystroke in the server field recomputes the caption.
    connect(m_server, &QLineEdit::textChanged, this, &FrmLogin::updateCaption);
    connect(m_continue, &QPushButton::clicked, this, &FrmLogin::continueRequested);
    connect(m_cancel, &QPushButton::clicked, this, &FrmLogin::cancelRequested);
    // This comes last because retranslate reads layout()->sizeHint(), and the layout must exist by
    // then.
    retranslate();
}

// The saved values are shown as they stand. Only entered() trims.
void FrmLogin::fill(const app::LoginData& login)
{
    m_server->setText(login.server);
    m_user->setText(login.user);
    m_password->setText(login.password);
}

app::LoginData FrmLogin::entered() const
{
    // The password is trimmed too, so leading or trailing spaces in it never reach the login.
    return {m_server->text().trimmed(), m_user->text().trimmed(), m_password->text().trimmed()};
}

void FrmLogin::setWorking(bool working)
{
    // Cancel is disabled as well, so neither button can be pressed while a login runs.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_server, m_user, m_password, m_continue, m_cancel})
        w->setEnabled(!working);
}

void FrmLogin::focusServer()
{
    // Selecting the text means the next keystroke replaces the old value.
    m_server->setFocus(Qt::OtherFocusReason);
    m_server->selectAll();
}

void FrmLogin::focusUser()
{
    m_user->setFocus(Qt::OtherFocusReason);
    m_user->selectAll();
}

void FrmLogin::setTexturedBackground(bool on)
{
    // Only true has an effect. False leaves the dialog as it is.
    if (on)
        PaintBackground(this);
}

void FrmLogin::reject()
{
    // QDialog::reject is not called, so the dialog stays open. It closes only when the controller
    // hides it or the program ends.
    emit cancelRequested();
}

void FrmLogin::retranslate()
{
    m_serverLabel->setText(app::txt(351));
    m_userLabel->setText(app::txt(352));
    m_passwordLabel->setText(app::txt(353));
    m_prompt->setText(app::txt(520));
    m_continue->setText(app::txt(644));
    m_cancel->setText(app::txt(333));
    // The caption is set before sizing because the width check below measures windowTitle().
    updateCaption();

    // Before the dialog is shown it may have no screen. The code falls back to the primary screen
    // and then to 96 dpi. At 96 dpi the design size comes to about 346 by 136 pixels.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    QSize size =
        QSize(app::pixelsFromTwips(DesignWidth, dpi), app::pixelsFromTwips(DesignHeight, dpi))
            .expandedTo(layout()->sizeHint());
    // Wide enough for its caption in every language.
    size.setWidth(std::max(size.width(), widthForCaption(this, windowTitle())));
    setFixedSize(size);
}

void FrmLogin::updateCaption()
{
    // The caption is rebuilt from the raw field text, so it changes on every keystroke.
    setWindowTitle(app::loginCaption(m_server->text()));
}

bool FrmLogin::eventFilter(QObject* watched, QEvent* event)
{
    // A field that takes the focus has its text selected, once the click that focused it has
    // been handled.
    if (event->type() == QEvent::FocusIn) {
        // The selection is deferred to the next event-loop pass. Selecting at once would be undone
        // by the mouse press that placed the cursor.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    // The event is never consumed, so the field still gets its focus handling.
    return QDialog::eventFilter(watched, event);
}

void FrmLogin::changeEvent(QEvent* event)
{
    // Texts are redone before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FrmLogin::showEvent(QShowEvent* event)
{
    // The base class runs first, so the dialog has its final size before rect() is used for
    // centring.
    QDialog::showEvent(event);
    // Centred on the screen.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // When a user name is already filled in, the password is the field most likely left to type.
    if (!m_user->text().isEmpty())
        m_password->setFocus(Qt::OtherFocusReason);
    else
        m_server->setFocus(Qt::OtherFocusReason);
}
