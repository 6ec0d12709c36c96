/*
 * Builds the title frame: the product picture or large product label, the version and revision
 * lines, a separator with the last-update text, and two database buttons. Every child is placed by
 * hand in arrange, which turns design twips into pixels for the frame's screen and then fixes the
 * frame's size. retranslate rebuilds all texts and the picture and then arranges. TitulekStart,
 * setLastUpdate and LanguageChange all go through it. setMode only shows or hides the buttons
 * before arranging. A click on either button emits databaseChosen with the matching kind.
 */
#include "FrmTitulek.h"

#include "app/TextTable.h"
#include "app/WindowPosition.h"
#include "shell/ShellCaptions.h"
#include "widgets/ShellIcons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace
{

// The design colour of the title screen (&H00FF8080&) and the plain grey without a rich display.
const QColor TitleColour(0x80, 0x80, 0xff);
// This colour fills the window when the display is not rich. The picture then turns grey as well.
const QColor PlainGrey(192, 192, 192);

// Designed sizes, twips.
constexpr int PictureWidth = 6000;
constexpr int PictureHeight = 2700;
constexpr int ButtonWidth = 2600;
constexpr int ButtonHeight = 450;
// The full margin pads the outer edges, and half of it is the gap between the two buttons.
constexpr int ButtonMargin = 250;
constexpr int LineGap = 60;
constexpr int BottomMargin = 120;

// Vertical centring is always added to whatever horizontal alignment is asked for.
QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignHCenter)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

// Buttons start hidden. Only setMode with Choice shows them.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->hide();
    return b;
}

// The product picture with the product caption written across it.
QPixmap titlePicture(const QSize& size, bool rich)
{
    // The picture is scaled ignoring the aspect ratio, so it fills exactly the requested size.
    QPixmap picture = shellPicture(QStringLiteral("title"))
                          .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        // The painter lives in its own block so it has finished before the pixmap is converted or
        // returned.
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setBold(true);
        // The caption's height is a fifth of the picture's. A 2700-twip picture is 180 px at 96
        // dpi, which gives 36 px text.
        font.setPixelSize(size.height() / 5);
        painter.setFont(font);
        painter.setPen(QColor(0x1a, 0x24, 0x5c));
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, app::txt(100));
    }
    if (!rich)
        return QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_Grayscale8));
    return picture;
}

} // namespace

// Children are built in declaration order. Until TitulekStart runs, the database is None and the
// mode is Single.
FrmTitulek::FrmTitulek(bool showPicture, bool richDisplay, QWidget* parent)
    : QFrame(parent), m_showPicture(showPicture), m_richDisplay(richDisplay),
      m_picture(label(this, "imgBREX1")), m_product(label(this, "lblBREX")),
      m_version(label(this, "lblVersion")), m_revision(label(this, "lblRevision")),
      m_line(new QFrame(this)), m_update(label(this, "lblAktual")),
      m_ferrous(button(this, "cmdBREX_Z")), m_nonFerrous(button(this, "cmdBREX_N"))
{
    setObjectName(QStringLiteral("frmTitulek"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, m_richDisplay ? TitleColour : PlainGrey);
    setPalette(palette);

    // The plain display uses a different object name for the picture label.
    if (!m_richDisplay)
        m_picture->setObjectName(QStringLiteral("imgBREX2"));

    m_line->setObjectName(QStringLiteral("linCara"));
    m_line->setFrameShape(QFrame::HLine);
    // The separator stays hidden until arrange finds a last-update text.
    m_line->hide();
    QFont big = m_product->font();
    big.setBold(true);
    big.setPointSize(28);
    m_product->setFont(big);
    QFont bold = m_version->font();
    bold.setBold(true);
    m_version->setFont(bold);
    m_update->setFont(bold);
    // The focused button shows a blue caption; the database in use is the disabled button and
    // must look so whatever the platform's colours.
    setStyleSheet(
        QStringLiteral("QPushButton:focus { color: blue; } QPushButton:disabled { color: gray; }"));

    // Each button maps to a fixed kind. The frame only reports the choice and does not act on it.
    connect(m_ferrous, &QPushButton::clicked, this,
            [this] { emit databaseChosen(data::DatabaseKind::Ferrous); });
    connect(m_nonFerrous, &QPushButton::clicked, this,
            [this] { emit databaseChosen(data::DatabaseKind::NonFerrous); });
    // This also sets the picture and calls arrange, so the frame has a size before TitulekStart.
    retranslate();
}

// Converts design twips to pixels at the frame's screen, falling back to the primary screen and
// then to 96 dpi. For example, 250 twips comes to about 17 px at 96 dpi.
int FrmTitulek::twips(int value) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return app::pixelsFromTwips(value, screen ? screen->logicalDotsPerInch() : 96.0);
}

void FrmTitulek::TitulekStart(data::DatabaseChoice databaze)
{
    m_databaze = databaze;
    // Only Both offers the choice. Any single database or None gives Single.
    setMode(databaze == data::DatabaseChoice::Both ? app::TitleMode::Choice
                                                   : app::TitleMode::Single);
    // The version line depends on m_databaze, so the texts are redone.
    retranslate();
}

void FrmTitulek::setMode(app::TitleMode mode)
{
    // Single hides the buttons but keeps m_databaze, so a later Choice shows the same pair again.
    m_mode = mode;
    const bool choice = mode == app::TitleMode::Choice;
    // While another window is open the buttons are out of reach; the picture stays as it is.
    m_ferrous->setVisible(choice);
    m_nonFerrous->setVisible(choice);
    arrange();
}

void FrmTitulek::setLastUpdate(const QDate& month)
{
    m_lastUpdate = month;
    // The update text and visibility of the separator come from this date through retranslate.
    retranslate();
}

void FrmTitulek::retranslate()
{
    // The picture is redrawn on each call because the product caption painted into it is
    // translated.
    m_picture->setPixmap(
        titlePicture(QSize(twips(PictureWidth), twips(PictureHeight)), m_richDisplay));
    m_product->setText(app::txt(100));
    m_version->setText(app::titleVersionText(m_databaze));
    m_revision->setText(app::programRevision());
    m_update->setText(app::lastUpdateText(m_lastUpdate, app::currentLanguage()));
    m_ferrous->setText(app::txt(528));
    m_nonFerrous->setText(app::txt(529));
    arrange();
}

void FrmTitulek::arrange()
{
    // The top: the picture, or the big product label when pictures are off.
    QWidget* top = m_showPicture ? static_cast<QWidget*>(m_picture) : m_product;
    m_picture->setVisible(m_showPicture);
    m_product->setVisible(!m_showPicture);
    // The top widget takes its natural size: the pixmap's size, or the label's size hint.
    top->resize(m_showPicture ? m_picture->pixmap().size() : m_product->sizeHint());

    // Each button is at least the design width and wide enough for the longer translated caption.
    // Both get the same width.
    const int buttonWidth = std::max(
        {twips(ButtonWidth), m_ferrous->sizeHint().width(), m_nonFerrous->sizeHint().width()});
    // Two outer margins, two buttons and the half-margin gap. If the margin is 17 px and a button
    // 173 px, this gives 2×17 + 2×173 + 8 = 388. The frame is then at least 405 px wide, so a 400
    // px picture is centred 2 px in.
    const int buttonsRight = 2 * twips(ButtonMargin) + 2 * buttonWidth + twips(ButtonMargin) / 2;
    const int width = std::max(top->width(), buttonsRight + twips(ButtonMargin));
    // The product label stands over the middle of a title screen its buttons make wider.
    top->move((width - top->width()) / 2, 0);

    // The text lines stack below the top widget, one after another, each at its hinted height.
    int y = top->height() + twips(LineGap);
    for (QLabel* line : {m_version, m_revision}) {
        line->setGeometry(0, y, width - twips(20), line->sizeHint().height());
        y += line->height();
    }
    // An empty update text hides both the separator and the update line.
    const bool updateKnown = !m_update->text().isEmpty();
    y += twips(LineGap);
    m_line->setGeometry(twips(ButtonMargin), y, width - 2 * twips(ButtonMargin), 2);
    m_line->setVisible(updateKnown);
    y += twips(LineGap);
    m_update->setGeometry(0, y, width, m_update->sizeHint().height());
    m_update->setVisible(updateKnown);
    y += m_update->height();
    int bottom = y + twips(BottomMargin);

    // In Choice mode the buttons sit below the text block and the frame's bottom moves down under
    // them.
    if (m_mode == app::TitleMode::Choice) {
        y += twips(BottomMargin);
        const int buttonHeight = std::max(twips(ButtonHeight), m_ferrous->sizeHint().height());
        // Centres the pair: the width left over after two buttons and their gap, split evenly on
        // both sides.
        const int left = (width - 2 * buttonWidth - twips(ButtonMargin) / 2) / 2;
        m_ferrous->setGeometry(left, y, buttonWidth, buttonHeight);
        m_nonFerrous->setGeometry(left + buttonWidth + twips(ButtonMargin) / 2, y, buttonWidth,
                                  buttonHeight);
        // geometry().bottom() is the last pixel row, so +1 gives the first row below the button.
        bottom = m_ferrous->geometry().bottom() + 1 + twips(BottomMargin);
    }
    // The fixed size is recomputed on every arrange, so the frame's size follows the language and
    // the mode.
    setFixedSize(width, bottom);
}

void FrmTitulek::changeEvent(QEvent* event)
{
    // Texts, the picture and the layout are all redone before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}
