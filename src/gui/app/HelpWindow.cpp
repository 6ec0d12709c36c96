/*
 * Builds a top-level help window with a search row above a splitter that holds a chapter list and
 * a text browser. showLanguage loads the language's page from the guide folder. Each change of
 * source refills the chapter list by scanning the page's HTML for second-level headings with ids.
 * Picking a chapter scrolls the browser to its anchor. Return and FindNext search with
 * wrap-around, Find moves to the search field, and Escape closes the window. Closing deletes it.
 */
#include "HelpWindow.h"

#include "app/TextTable.h"
#include "shell/HelpGuide.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace gui
{
namespace
{

using namespace app::literals;

// Each chapter item stores its heading's anchor id under this role.
constexpr int AnchorRole = Qt::UserRole;

// A folder beginning with ':' is a Qt resource path, so ":/guide" and "cs.html" become
// "qrc:/guide/cs.html". Any other folder is a local file.
QUrl pageUrl(const QString& folder, const QString& page)
{
    if (folder.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + folder + QLatin1Char('/') + page);
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + page);
}

} // namespace

HelpWindow::HelpWindow(const QString& guideFolder, int jazyk, QWidget* parent)
    : QWidget(parent, Qt::Window), m_guideFolder(guideFolder), m_browser(new QTextBrowser(this)),
      m_chapters(new QListWidget(this)), m_search(new QLineEdit(this)),
      m_searchResult(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing destroys the window, so anyone holding a pointer to it must expect it to disappear.
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setObjectName(QStringLiteral("helpText"));
    m_browser->setOpenExternalLinks(true); // the language pages open here, web links outside
    m_chapters->setObjectName(QStringLiteral("helpChapters"));
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setClearButtonEnabled(true);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_chapters);
    splitter->addWidget(m_browser);
    // The browser, not the chapter list, takes any extra width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_searchResult);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    // A small screen or a large scale leaves less room than the guide's usual size, and the
    // frame needs its own.
    const QSize usual(880, 640);
    // On a 1024×600 available area, 90% is 921×540, so the window opens at 880×540. Without a
    // screen it takes the usual size.
    resize(screen() ? usual.boundedTo(screen()->availableSize() * 0.9) : usual);

    // Following a link to another page also rebuilds the chapter list.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { fillChapters(); });
    // Both activation (keyboard or double-click) and a single click scroll to the chapter.
    connect(m_chapters, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        m_browser->scrollToAnchor(item->data(AnchorRole).toString());
    });
    connect(m_chapters, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_browser->scrollToAnchor(item->data(AnchorRole).toString());
    });
    const auto search = [this] {
        const bool found = findNext(m_search->text());
        // The not-found text shows only for a non-empty search that failed. Any other result
        // clears it.
        m_searchResult->setText(found || m_search->text().isEmpty() ? QString() : app::txt(2601));
    };
    connect(m_search, &QLineEdit::returnPressed, this, search);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    auto* findAgain = new QShortcut(QKeySequence::FindNext, this);
    // FindNext repeats the same search as Return, continuing from the current match.
    connect(findAgain, &QShortcut::activated, this, search);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    showLanguage(jazyk);
}

void HelpWindow::showLanguage(int jazyk)
{
    // The captions are redone first, then the page is loaded and its chapters listed.
    retranslate();
    m_browser->setSource(pageUrl(m_guideFolder, app::helpPage(jazyk)));
    fillChapters();
}

bool HelpWindow::findNext(const QString& text)
{
    // An empty search finds nothing and leaves the cursor where it is.
    if (text.isEmpty())
        return false;
    if (m_browser->find(text))
        return true;
    // From the top once more: the search goes round the page.
    m_browser->moveCursor(QTextCursor::Start);
    return m_browser->find(text);
}

void HelpWindow::fillChapters()
{
    // The chapters are the page's second-level headings with their anchors.
    m_chapters->clear();
    // Only headings written exactly as h2 with a double-quoted id as their first attribute are
    // listed. The lazy match keeps each match to one heading, and the option lets a heading span
    // lines.
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"([^\"]+)\">(.*?)</h2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // With no source the HTML is empty, and the list stays cleared.
    const QString html =
        m_browser->source().isEmpty()
            ? QString()
            : QString::fromUtf8(
                  m_browser->loadResource(QTextDocument::HtmlResource, m_browser->source())
                      .toByteArray());
    for (auto match = heading.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // The heading's inner HTML is turned into plain text, so tags disappear and entities such
        // as &amp; become characters.
        QTextDocument plain;
        plain.setHtml(m.captured(2));
        auto* item = new QListWidgetItem(plain.toPlainText().trimmed(), m_chapters);
        item->setData(AnchorRole, m.captured(1));
    }
}

void HelpWindow::retranslate()
{
    setWindowTitle(app::txt(2600));
    m_search->setPlaceholderText(app::txt(2602));
}

} // namespace gui
