#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace gui
{

// The user guide in the program's own window: the page of the current language with its
// chapters listed beside it and a search through the text. It needs no browser, so F1 shows
// the guide on any machine. One window serves every request; a second F1 brings it forward.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // guideFolder holds the pages ("cs.html", "en.html", ...), a resource folder or a directory.
    HelpWindow(const QString& guideFolder, int jazyk, QWidget* parent = nullptr);

    // Shows the page of the language, from its beginning.
    void showLanguage(int jazyk);
    // Finds the next place of the text, from the cursor on and then from the top; false when
    // the page does not hold it.
    bool findNext(const QString& text);

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* chapters() const { return m_chapters; }

private:
    void fillChapters();
    void retranslate();

    QString m_guideFolder;
    QTextBrowser* m_browser;
    QListWidget* m_chapters;
    QLineEdit* m_search;
    QLabel* m_searchResult;
};

} // namespace gui
