/*
 * Puts the permanent widgets on the status bar from left to right: the hidden red working label
 * and progress bar, the language list, the date and the time. The clock changes only when showNow
 * is called. retranslate rebuilds the language list from languageEntries, selects the current
 * language with signals held back, and sizes the open list; only a user's pick emits
 * languageChosen, by the shown name. The list's tip follows its enabled state through
 * updateLanguageTip, which both setLanguageListEnabled and retranslate end with.
 */
#include "MainStatusBar.h"

#include "app/TextTable.h"
#include "shell/LanguageChoice.h"
#include "widgets/ShellIcons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace
{

// The progress bar runs from 0 to 10 and starts at 1, so a bar that has just been shown is never
// empty.
constexpr int ProgressSteps = 10;

// Any language value not listed falls back to the Czech locale for the date.
QLocale localeOf(int jazyk)
{
    switch (jazyk) {
    case app::lang::Slovak:
        return QLocale(QLocale::Slovak);
    case app::lang::English:
        // English takes the United Kingdom locale for its short date.
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case app::lang::German:
        return QLocale(QLocale::German);
    default:
        return QLocale(QLocale::Czech);
    }
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setContentsMargins(6, 0, 6, 0);
    return l;
}

} // namespace

MainStatusBar::MainStatusBar(QStatusBar* bar)
    : QObject(bar), m_bar(bar), m_working(label(bar, "Label3")), m_progress(new QProgressBar(bar)),
      m_languages(new QComboBox(bar)), m_date(label(bar, "Label1")), m_time(label(bar, "Label2"))
{
    m_bar->setObjectName(QStringLiteral("Picture1"));
    m_bar->setSizeGripEnabled(false);

    // The label's own palette is copied so only the text colour changes.
    QPalette red = m_working->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_working->setPalette(red);
    m_working->hide();
    m_progress->setObjectName(QStringLiteral("prgPrac"));
    m_progress->setRange(0, ProgressSteps);
    m_progress->setValue(1);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(160);
    m_progress->hide();
    m_languages->setObjectName(QStringLiteral("cmbJazyk"));
    m_languages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_time->setObjectName(QStringLiteral("Label2"));

    m_bar->addPermanentWidget(m_working);
    m_bar->addPermanentWidget(m_progress);
    m_bar->addPermanentWidget(m_languages);
    m_bar->addPermanentWidget(m_date);
    m_bar->addPermanentWidget(m_time);

    // activated comes only from the user's choice, so the rebuilding in retranslate never reaches
    // languageChosen.
    connect(m_languages, &QComboBox::activated, this,
            [this](int index) { emit languageChosen(m_languages->itemText(index)); });
    retranslate();
    showNow();
}

QList<QLabel*> MainStatusBar::labels() const
{
    return {m_date, m_time, m_working};
}

void MainStatusBar::showNow()
{
    const QLocale locale = localeOf(app::currentLanguage());
    const QDateTime now = QDateTime::currentDateTime();
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_time->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
}

void MainStatusBar::retranslate()
{
    m_working->setText(app::txt(360));
    // Holds back the list's signals while it is cleared, filled and set to the current entry.
    const QSignalBlocker quiet(m_languages);
    m_languages->clear();
    // If no entry matches the current language, the first entry stays selected.
    int current = 0;
    for (const app::LanguageEntry& entry : app::languageEntries()) {
        // The count before addItem is the index the new item gets.
        if (entry.jazyk == app::currentLanguage())
            current = m_languages->count();
        m_languages->addItem(shellIcon(QStringLiteral("flag-") + entry.flag), app::txt(entry.name));
    }
    m_languages->setCurrentIndex(current);
    // The open list draws its items as menu entries, wider than the closed combo: without room
    // of its own it shortens the names in their middle.
    QAbstractItemView* list = m_languages->view();
    int widest = 0;
    for (int row = 0; row < m_languages->count(); ++row)
        widest = std::max(widest, list->sizeHintForIndex(list->model()->index(row, 0)).width());
    // The open list is at least as wide as its widest item plus the frame on both sides and a
    // scroll bar's width.
    list->setMinimumWidth(widest + 2 * list->frameWidth() +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    updateLanguageTip();
}

void MainStatusBar::setLanguageListEnabled(bool enabled)
{
    m_languages->setEnabled(enabled);
    updateLanguageTip();
}

void MainStatusBar::updateLanguageTip()
{
    // While the list is enabled its tip is empty.
    m_languages->setToolTip(m_languages->isEnabled() ? QString() : app::txt(2620));
}
