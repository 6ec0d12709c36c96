/*
 * Keeps a single query-information window in a function-local QPointer that open fills only when
 * it is empty. Predej_Info fills the window block by block: a block that starts the information
 * clears the box, and later blocks are appended. While the window exists it sets the caller's
 * flag; closing and destruction clear it. Focus that lands in the text box is sent back to the
 * result window that last fed it.
 */
#include "frmDotazy.h"

#include "ResultWindowBase.h"
#include "StyledTextWriter.h"
#include "app/TextTable.h"
#include "app/WindowPosition.h"
#include "controls/Twips.h"
#include "widgets/CaptionWidth.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

QPointer<frmDotazy>& currentWindow()
{
    // A QPointer turns null by itself once the window is deleted, so current() never returns a
    // dangling pointer.
    static QPointer<frmDotazy> window;
    return window;
}

} // namespace

frmDotazy* frmDotazy::current()
{
    return currentWindow().data();
}

frmDotazy* frmDotazy::open(QWidget* owner, bool* fDotazy, const QWidget* beside)
{
    // When a window is already open, its owner, flag and place stay as they were, and the new
    // arguments are ignored.
    if (!currentWindow()) {
        auto* window = new frmDotazy(owner, fDotazy);
        currentWindow() = window;
        window->placeBeside(beside);
        window->show();
    }
    return currentWindow().data();
}

frmDotazy::frmDotazy(QWidget* owner, bool* fDotazy)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_box(new QTextEdit(this)), m_fDotazy(fDotazy)
{
    setObjectName(QStringLiteral("frmDotazy"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(app::txt(115));
    m_box->setObjectName(QStringLiteral("rtfBox"));
    m_box->setReadOnly(true);
    m_box->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    // The designed size is converted from twips; the width only grows, so that the caption fits.
    const QSize designed = controls::twips(*this, 3735, 2895);
    resize(std::max(designed.width(), widthForCaption(this, windowTitle())), designed.height());
    // The flag pointer may be null; every write to it checks first.
    if (m_fDotazy)
        *m_fDotazy = true;
}

frmDotazy::~frmDotazy()
{
    if (m_fDotazy)
        *m_fDotazy = false;
}

void frmDotazy::Predej_Info(const results::QueryInfoBlock& block, ResultWindowBase* window,
                            int maxView, const QString& tempFolder)
{
    setWindowTitle(app::txt(115));
    m_window = window;
    // Blocks that do not start the information are appended, so they must arrive in order after a
    // starting block.
    if (results::startsQueryInfo(block))
        m_box->clear();
    appendStyledText(*m_box, results::queryInfoText(block, maxView, tempFolder));
}

void frmDotazy::placeBeside(const QWidget* anchor)
{
    const QScreen* screen = anchor ? anchor->screen() : this->screen();
    // Without an anchor or a screen the window keeps the place Qt gives it.
    if (!anchor || !screen)
        return;
    // The frame the window manager adds is not known before the window is shown: leave room
    // for a caption above.
    const int caption = frameGeometry().height() - height();
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QPoint topLeft =
        app::besideWindow(anchorRect, size() + QSize(0, caption), screen->availableGeometry());
    move(topLeft);
}

QString frmDotazy::plainText() const
{
    return m_box->toPlainText();
}

void frmDotazy::closeEvent(QCloseEvent* event)
{
    // Closed is gone for everyone, even before the window is deleted.
    if (currentWindow() == this)
        currentWindow() = nullptr;
    if (m_fDotazy)
        *m_fDotazy = false;
    // The flag is already false when listeners get closed().
    emit closed();
    QWidget::closeEvent(event);
}

bool frmDotazy::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard belongs to the result window: its commands go on working.
    if (watched == m_box && event->type() == QEvent::FocusIn && m_window) {
        // m_window is a QPointer, so a result window that has gone is skipped. The event is passed
        // on and not swallowed.
        m_window->activateWindow();
        m_window->grid()->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}
