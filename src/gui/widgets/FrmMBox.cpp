/*
 * Builds message boxes from the style records of app::messageStyle. The constructor creates five
 * named buttons and three icon labels once, all hidden. prepare shows the style's buttons, wires
 * each one to its result code, and sizes everything through app::layoutMessage in twips, converted
 * to pixels at the screen's DPI. ShowMessage picks the owner and caption, prepares the box and
 * hands it to MessageBoxSeam, which either runs it modally or lets a test press a code; the
 * pressed code lands in m_result.
 */
#include "widgets/FrmMBox.h"

#include "app/MessageStyles.h"
#include "app/WindowPosition.h"
#include "widgets/CaptionWidth.h"
#include "widgets/MessageBoxSeam.h"
#include "widgets/ShellIcons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

namespace
{

const QString DatabaseKindQuestion = QStringLiteral("DruhPrg");

double dpiOf(const QWidget* widget)
{
    // A widget not yet on a screen is measured at the primary screen's DPI, and at 96 when there
    // is no screen at all.
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

QRect pixels(const QRect& twips, double dpi)
{
    return QRect(app::pixelsFromTwips(twips.x(), dpi), app::pixelsFromTwips(twips.y(), dpi),
                 app::pixelsFromTwips(twips.width(), dpi),
                 app::pixelsFromTwips(twips.height(), dpi));
}

// picture: the program's drawing, sharp at any screen scale.
QLabel* iconLabel(QWidget* parent, const char* name, const char* picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(shellIcon(QLatin1String(picture)).pixmap(32, 32));
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

} // namespace

QString speakingWindowCaption(const QWidget* from)
{
    // The nearest frame the user sees: a window inside the main window's area, or a dialog of
    // its own (a dialog opened from such a window speaks with its own title, not the window's).
    for (const QWidget* w = from; w; w = w->parentWidget()) {
        // The walk stops at the first MDI subwindow or top-level widget, so a title set on an
        // inner widget is never used. A null from gives an empty caption.
        if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow())
            return w->windowTitle();
    }
    return QString();
}

FrmMBox::FrmMBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("frmMBox"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette light = palette();
    // The window colour is taken from the base colour, which gives the box the light background of
    // input fields.
    light.setColor(QPalette::Window, light.color(QPalette::Base));
    setPalette(light);

    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextFormat(Qt::PlainText);

    for (const char* name : {"Command1", "Command2", "Command3(0)", "Command3(1)", "Command3(2)"}) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->hide();
        m_allButtons << button;
    }
    m_icons << iconLabel(this, "imQuestion", "msgQuestion") << iconLabel(this, "imInfo", "msgInfo")
            << iconLabel(this, "imCrit", "msgCritical");
}

QPushButton* FrmMBox::buttonNamed(const QString& name) const
{
    for (QPushButton* button : m_allButtons) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

void FrmMBox::prepare(const QString& text, int style, const QString& caption,
                      data::DatabaseChoice databaze)
{
    const app::MessageStyle chosen = app::messageStyle(style);
    const double dpi = dpiOf(this);
    m_akce = chosen.asksDatabaseKind ? DatabaseKindQuestion : QString();
    setWindowTitle(caption);
    m_text->setText(text + QStringLiteral("  "));

    for (QPushButton* button : m_allButtons) {
        button->hide();
        // Disconnecting drops the lambdas left by an earlier prepare, so a reused box does not
        // answer twice or with an old code.
        button->disconnect(this);
    }
    m_buttonForCode.clear();
    QList<int> neededWidths;
    QList<QPushButton*> shown;
    for (const app::MessageButton& b : chosen.buttons) {
        // buttonNamed returns null for any control name outside the five created buttons, so
        // styles can use only those names.
        QPushButton* button = buttonNamed(b.control);
        button->setText(app::txt(b.caption));
        const int code = b.result;
        connect(button, &QPushButton::clicked, this, [this, code] { answer(code); });
        m_buttonForCode.insert(code, button);
        neededWidths << app::twipsFromPixels(button->sizeHint().width(), dpi);
        shown << button;
    }

    const int textWidth = app::pixelsFromTwips(app::messageTextWidth(chosen), dpi);
    const int textHeight = app::twipsFromPixels(m_text->heightForWidth(textWidth), dpi);
    const int captionWidth = app::twipsFromPixels(widthForCaption(this, caption), dpi);
    const app::MessageLayout layout =
        app::layoutMessage(chosen, textHeight, neededWidths, captionWidth);

    m_text->setGeometry(pixels(layout.text, dpi));
    for (QLabel* icon : m_icons)
        icon->hide();
    // The style's icon counts from 1 into the question, info and critical labels; 0 shows no icon.
    // For example, icon 2 shows imInfo.
    const int iconIndex = static_cast<int>(chosen.icon) - 1;
    if (iconIndex >= 0) {
        m_icons.at(iconIndex)->setGeometry(pixels(layout.icon, dpi));
        m_icons.at(iconIndex)->show();
    }
    for (int i = 0; i < shown.size(); ++i) {
        shown.at(i)->setGeometry(pixels(layout.buttons.at(i), dpi));
        shown.at(i)->show();
    }
    const QSize client(app::pixelsFromTwips(layout.client.width(), dpi),
                       app::pixelsFromTwips(layout.client.height(), dpi));
    setFixedSize(client);

    // Focus and the default flag go to the first shown button. For the database kind question, the
    // index from databaseKindFocusButton is used when it names a shown button.
    m_focusButton = shown.value(0);
    if (chosen.asksDatabaseKind)
        m_focusButton = shown.value(app::databaseKindFocusButton(databaze), m_focusButton);
    if (m_focusButton)
        m_focusButton->setDefault(true);
}

bool FrmMBox::press(int code)
{
    // value gives null for a code with no button, so Escape on a box without a Cancel button does
    // nothing.
    QPushButton* button = m_buttonForCode.value(code);
    if (!button)
        return false;
    button->click();
    return true;
}

void FrmMBox::answer(int code)
{
    m_result = code;
    // done closes the dialog and ends exec with the same code that resultCode later returns.
    done(code);
}

void FrmMBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the window that speaks.
    if (const QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        // Centring runs after the base showEvent, once the fixed size is set, and only over a
        // visible owner.
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    if (m_focusButton)
        m_focusButton->setFocus(Qt::OtherFocusReason);
}

void FrmMBox::keyPressEvent(QKeyEvent* event)
{
    // Escape answers like a cancel button where the box has one, and is ignored otherwise.
    if (event->key() == Qt::Key_Escape) {
        press(app::answer::Cancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

int ShowMessage(QWidget* from, const QString& text, int style, const QString& caption,
                data::DatabaseChoice databaze)
{
    QWidget* owner = from ? from->window() : nullptr;
    // The program's main window is the top level of every speaker but a dialog of its own.
    QWidget* main = owner && owner->parentWidget() ? owner->parentWidget()->window() : owner;
    // With no window at all, text 100 serves as the main caption.
    const QString mainCaption = main ? main->windowTitle() : app::txt(100);
    FrmMBox box(owner);
    box.prepare(text, style,
                app::messageBoxCaption(caption, speakingWindowCaption(from), mainCaption),
                databaze);
    ShownMessage record{ShownMessage::Kind::Styled, text, app::messageStyle(style).style,
                        box.windowTitle()};
    MessageBoxSeam::present(box, record, [&box](int code) { box.press(code); });
    return box.resultCode();
}
