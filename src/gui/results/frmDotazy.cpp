#include "frmDotazy.h"

#include "ResultWindowBase.h"
#include "StyledTextWriter.h"
#include "app/TextTable.h"
#include "controls/DialogPosition.h"
#include "controls/Twips.h"
#include "widgets/FormPosition.h"

#include <QCloseEvent>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

QPointer<frmDotazy>& currentWindow()
{
    static QPointer<frmDotazy> window;
    return window;
}

} // namespace

frmDotazy* frmDotazy::current()
{
    return currentWindow().data();
}

frmDotazy* frmDotazy::open(QWidget* owner, bool* fDotazy, app::Settings* settings)
{
    if (!currentWindow()) {
        auto* window = new frmDotazy(owner, fDotazy, settings);
        currentWindow() = window;
        window->show();
    }
    return currentWindow().data();
}

frmDotazy::frmDotazy(QWidget* owner, bool* fDotazy, app::Settings* settings)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_box(new QTextEdit(this)), m_fDotazy(fDotazy), m_settings(settings)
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
    resize(controls::twips(*this, 3735, 2895));
    if (m_settings)
        controls::restoreDialogPosition(*this, *m_settings);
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
    if (results::startsQueryInfo(block))
        m_box->clear();
    appendStyledText(*m_box, results::queryInfoText(block, maxView, tempFolder));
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
    if (m_settings)
        storeFormPosition(this, *m_settings);
    emit closed();
    QWidget::closeEvent(event);
}

bool frmDotazy::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard belongs to the result window: its commands go on working.
    if (watched == m_box && event->type() == QEvent::FocusIn && m_window) {
        m_window->activateWindow();
        m_window->grid()->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}
