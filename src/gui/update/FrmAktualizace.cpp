#include "update/FrmAktualizace.h"

#include "controls/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gui
{
namespace
{

constexpr int WidthTwips = 7920;
constexpr int HeightTwips = 4275;
constexpr int TickMilliseconds = 250;

enum Column { Operation, Time, Note };

} // namespace

FrmAktualizace::FrmAktualizace(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      m_log(new QTableWidget(0, 3, this)), m_totalCaption(new QLabel(this)),
      m_total(new QLabel(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAktualizace"));
    setWindowTitle(app::txt(622));
    // The main window waits while the update runs, but the update window is not a question
    // that blocks the program's own loop.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);

    m_log->setObjectName(QStringLiteral("dbgrdZakladni"));
    m_log->setHorizontalHeaderLabels({app::txt(620), app::txt(621), app::txt(248)});
    m_log->verticalHeader()->hide();
    m_log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_log->setSelectionMode(QAbstractItemView::NoSelection);
    m_log->setFocusPolicy(Qt::NoFocus);
    // A step's name is never cut (the German ones are long); the note takes what is left and
    // shows itself whole as a tip.
    m_log->setWordWrap(false);
    m_log->horizontalHeader()->setSectionResizeMode(Operation, QHeaderView::ResizeToContents);
    m_log->horizontalHeader()->setSectionResizeMode(Time, QHeaderView::ResizeToContents);
    m_log->horizontalHeader()->setSectionResizeMode(Note, QHeaderView::Stretch);
    m_totalCaption->setObjectName(QStringLiteral("lblCasCelkem"));
    m_totalCaption->setText(app::txt(623));
    m_total->setObjectName(QStringLiteral("lblCas"));
    m_cancel->setObjectName(QStringLiteral("cmdStorno"));
    m_cancel->setText(app::txt(333));
    m_cancel->setMinimumWidth(controls::twips(*this, 1200));

    auto* bar = new QMenuBar(this);
    buildMenu(bar);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_totalCaption);
    bottom->addWidget(m_total);
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(m_log, 1);
    layout->addLayout(bottom);
    resize(controls::twips(*this, WidthTwips, HeightTwips));

    connect(m_cancel, &QPushButton::clicked, this, &FrmAktualizace::onButton);
    m_tick.setInterval(TickMilliseconds);
    connect(&m_tick, &QTimer::timeout, this, &FrmAktualizace::showTotal);
}

void FrmAktualizace::buildMenu(QMenuBar* bar)
{
    QMenu* record = bar->addMenu(app::txt(624));
    record->setObjectName(QStringLiteral("mnuZaznam"));
    m_closeWindow = record->addAction(app::txt(217));
    m_closeWindow->setObjectName(QStringLiteral("mnuKonec"));
    connect(m_closeWindow, &QAction::triggered, this, &FrmAktualizace::closeRequested);
    m_endProgram = record->addAction(app::txt(143));
    m_endProgram->setObjectName(QStringLiteral("mnuKonecPrg"));
    m_endProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_endProgram, &QAction::triggered, this, &FrmAktualizace::endProgramRequested);

    // The help menu is there but hidden: the window is a log, not a place to read the guide.
    // Its items, should it be shown, do what the main window's items of the same names do.
    QMenu* help = bar->addMenu(app::txt(181));
    help->setObjectName(QStringLiteral("mnuNapovedy"));
    help->menuAction()->setObjectName(QStringLiteral("mnuNapovedy"));
    help->menuAction()->setVisible(false);
    QAction* guide = help->addAction(app::txt(182));
    guide->setObjectName(QStringLiteral("mnuNapoveda"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* about = help->addAction(app::txt(183));
    about->setObjectName(QStringLiteral("mnuOAplikaci"));
    for (QAction* item : {guide, about})
        connect(item, &QAction::triggered, this,
                [this, item] { emit mainMenuItemRequested(item->objectName()); });
}

void FrmAktualizace::startLog()
{
    m_log->setRowCount(0);
    m_lastStep = 0;
    m_completed = false;
    m_cancel->setText(app::txt(333));
    m_clock.start();
    m_rowStarted = 0;
    showTotal();
}

void FrmAktualizace::logStep(app::TextId step)
{
    if (step.number == m_lastStep && m_log->rowCount() > 0)
        return;
    closeLastRow();
    m_lastStep = step.number;
    const int row = m_log->rowCount();
    m_log->insertRow(row);
    m_log->setItem(row, Operation, new QTableWidgetItem(app::txt(step)));
    m_log->setItem(row, Time, new QTableWidgetItem);
    m_log->setItem(row, Note, new QTableWidgetItem);
    m_log->scrollToBottom();
    m_rowStarted = m_clock.elapsed();
    showTotal();
}

void FrmAktualizace::setNote(const QString& note)
{
    if (m_log->rowCount() == 0)
        return;
    QTableWidgetItem* item = m_log->item(m_log->rowCount() - 1, Note);
    item->setText(note);
    item->setToolTip(note);
}

void FrmAktualizace::closeLastRow()
{
    if (m_log->rowCount() == 0 || !m_clock.isValid())
        return;
    m_log->item(m_log->rowCount() - 1, Time)->setText(seconds(m_clock.elapsed() - m_rowStarted));
}

void FrmAktualizace::setRunning(bool running)
{
    m_running = running;
    m_cancel->setEnabled(true);
    // Leaving in the middle would leave the user without the outcome; the update itself is
    // safe either way.
    m_closeWindow->setEnabled(!running);
    m_endProgram->setEnabled(!running);
    setCloseButtonEnabled(!running);
    if (running) {
        m_tick.start();
    } else {
        m_tick.stop();
        closeLastRow();
        showTotal();
    }
}

// The window manager's close button goes with "Zavřít okno": greyed while the update runs.
void FrmAktualizace::setCloseButtonEnabled(bool enabled)
{
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint) == enabled)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, enabled);
    // Changing the frame takes the window down; it comes back where it was.
    if (shown && !isVisible())
        show();
}

void FrmAktualizace::showCompleted()
{
    m_completed = true;
    m_cancel->setText(app::txt(236));
}

void FrmAktualizace::onButton()
{
    if (m_running) {
        // One press is enough; the update stops at its next check.
        m_cancel->setEnabled(false);
        emit cancelRequested();
    } else {
        emit closeRequested();
    }
}

void FrmAktualizace::showTotal()
{
    m_total->setText(m_clock.isValid() ? seconds(m_clock.elapsed()) : seconds(0));
}

QString FrmAktualizace::seconds(qint64 milliseconds)
{
    return QString::number(static_cast<double>(milliseconds) / 1000.0, 'f', 2) +
           QStringLiteral(" s");
}

void FrmAktualizace::closeEvent(QCloseEvent* event)
{
    if (m_dismissed) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (!m_running)
        emit closeRequested();
}

void FrmAktualizace::dismiss()
{
    m_dismissed = true;
    close();
}

void FrmAktualizace::keyPressEvent(QKeyEvent* event)
{
    // Escape is the button, not a silent close.
    if (event->key() == Qt::Key_Escape) {
        if (m_cancel->isEnabled())
            onButton();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace gui
