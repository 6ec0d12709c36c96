#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QProgressBar;
class QStatusBar;

// The main window's status bar: date `Label1`, time `Label2`, the progress bar `prgPrac` with
// its red "working" label `Label3`, and the language list `cmbJazyk` with flags.
class MainStatusBar : public QObject
{
    Q_OBJECT
public:
    explicit MainStatusBar(QStatusBar* bar);

    QStatusBar* bar() const { return m_bar; }
    QComboBox* languageList() const { return m_languages; }
    QProgressBar* progress() const { return m_progress; }
    QLabel* workingLabel() const { return m_working; }
    QList<QLabel*> labels() const;

    // The clock, in the current language's date format.
    void showNow();
    // Captions and the language list in the current language.
    void retranslate();
    // The language list is offered only while no other window is open; while it is not, its
    // tip says why.
    void setLanguageListEnabled(bool enabled);

signals:
    // A language chosen in the list, by its name as shown.
    void languageChosen(const QString& name);

private:
    void updateLanguageTip();

    QStatusBar* m_bar;
    QLabel* m_working;
    QProgressBar* m_progress;
    QComboBox* m_languages;
    QLabel* m_date;
    QLabel* m_time;
};
