/*
 * Lays out a fixed question box from designed twip rectangles, converted to pixels at the caller's
 * screen DPI. It widens and shifts the buttons for longer captions and grows the height for a
 * longer question. Each button sets m_pomoc before closing, and AskFileQuestion returns that value
 * once MessageBoxSeam has shown the box or pressed a button for a test.
 */
#include "widgets/FrmMsgSoubor.h"

#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "app/WindowPosition.h"
#include "widgets/MessageBoxSeam.h"
#include "widgets/ShellIcons.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace
{

// Designed places, twips.
const QRect IconPlace(120, 120, 480, 480);
const QRect QuestionPlace(720, 120, 2295, 615);
const QRect SavePlace(360, 840, 975, 375);
const QRect CancelPlace(1800, 840, 975, 375);
const QSize BoxSize(3150, 1365);
// The box's designed outer height includes its caption bar.
constexpr int FrameHeight = 390;

QRect pixels(const QRect& twips, double dpi)
{
    return QRect(app::pixelsFromTwips(twips.x(), dpi), app::pixelsFromTwips(twips.y(), dpi),
                 app::pixelsFromTwips(twips.width(), dpi),
                 app::pixelsFromTwips(twips.height(), dpi));
}

} // namespace

FrmMsgSoubor::FrmMsgSoubor(const QString& question, QWidget* caller)
    : QDialog(caller, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_question(new QLabel(this)), m_save(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmMsgSoubor"));
    setModal(true);
    setWindowTitle(app::txt(100));
    // The caller's screen sets the DPI; otherwise the box's own screen does, and 96 is used when
    // neither exists.
    const QScreen* screen = caller && caller->screen() ? caller->screen() : this->screen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(shellIcon(QStringLiteral("msgQuestion")).pixmap(32, 32));
    icon->setGeometry(pixels(IconPlace, dpi));

    m_question->setObjectName(QStringLiteral("Label1"));
    m_question->setWordWrap(true);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_question->setText(question);
    m_question->setGeometry(pixels(QuestionPlace, dpi));
    QFont font = m_question->font();
    // The 8-point regular font is set before heightForWidth measures the question below, so the
    // extra height fits this font.
    font.setPointSize(8);
    font.setBold(false);
    m_question->setFont(font);

    m_save->setObjectName(QStringLiteral("cmdUlozit"));
    // Overwriting an existing file is confirmed with OK, a new file is saved.
    m_save->setText(question == app::txt(336) ? app::txt(236) : app::txt(332));
    m_save->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cmdStorno"));
    m_cancel->setText(app::txt(333));

    // Captions longer than designed get the room they need.
    QRect save = pixels(SavePlace, dpi);
    QRect cancel = pixels(CancelPlace, dpi);
    save.setWidth(std::max(save.width(), m_save->sizeHint().width()));
    cancel.setWidth(std::max(cancel.width(), m_cancel->sizeHint().width()));
    // Cancel starts at least 200 twips right of Save's right edge. At 96 DPI, 15 twips a pixel,
    // Save ends near pixel 88 and Cancel's designed left of 120 already clears the gap, so Cancel
    // moves only when Save grows well past its designed width.
    cancel.moveLeft(std::max(cancel.left(), save.right() + app::pixelsFromTwips(200, dpi)));
    m_save->setGeometry(save);
    m_cancel->setGeometry(cancel);

    // A longer question pushes the buttons down instead of being cut off.
    const int extra =
        std::max(0, m_question->heightForWidth(m_question->width()) - m_question->height());
    m_question->resize(m_question->width(), m_question->height() + extra);
    // The client height leaves out the designed caption bar. The width is the larger of the
    // designed box width and Cancel's right edge plus a 360-twip margin.
    setFixedSize(std::max(app::pixelsFromTwips(BoxSize.width(), dpi),
                          cancel.right() + app::pixelsFromTwips(360, dpi)),
                 app::pixelsFromTwips(BoxSize.height() - FrameHeight, dpi) + extra);
    if (extra > 0) {
        // Both buttons move down by the same extra, keeping their designed gap below the question.
        m_save->move(m_save->x(), m_save->y() + extra);
        m_cancel->move(m_cancel->x(), m_cancel->y() + extra);
    }

    connect(m_save, &QPushButton::clicked, this, [this] {
        m_pomoc = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_pomoc = false;
        reject();
    });
}

bool AskFileQuestion(const QString& question, QWidget* caller)
{
    FrmMsgSoubor box(question, caller);
    MessageBoxSeam::present(
        box, {ShownMessage::Kind::FileQuestion, question, 0, box.windowTitle()}, [&box](int code) {
            // A test's Cancel code clicks cmdStorno; any other code clicks cmdUlozit.
            box.findChild<QPushButton*>(code == app::answer::Cancel ? QStringLiteral("cmdStorno")
                                                                    : QStringLiteral("cmdUlozit"))
                ->click();
        });
    return box.Pomoc();
}
