/*
 * Loads the program's translated texts from a tab-separated resource: one row per number, with
 * columns for Czech, Slovak, English and German. It serves them by number and language offset.
 * fromUtf8 checks each row and records every problem as text instead of failing; for each number,
 * only the first row is kept. instance builds the shared table once and logs its problems. The
 * current language is a process-wide atomic offset that txt, MessageText and MessageCaption read
 * on each call. A message may carry a caption after "||", and an "xxx" placeholder in another
 * language falls back to Czech.
 */
#include "app/TextTable.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <atomic>

namespace app
{

namespace
{

const QString ResourcePath = QStringLiteral(":/texts/texts.tsv");
const QString Header = QStringLiteral("id\tcs\tsk\ten\tde");
constexpr int FirstNumber = 100;
// The inherited block ends at 2202; the program's own texts are numbered from 2500. Every
// number stays below 3000, where the Slovak block of the same text begins.
constexpr int LastNumber = 2999;
constexpr TextId ProductCaption = 100_txt;

// Loads and stores are relaxed: the offset is read on its own, with no other data ordered against
// it.
std::atomic<int> g_language{lang::Czech};

int column(int jazyk)
{
    // Any unknown offset reads the Czech column, the same as lang::Czech.
    switch (jazyk) {
    case lang::Slovak:
        return 1;
    case lang::English:
        return 2;
    case lang::German:
        return 3;
    default:
        return 0;
    }
}

// Undoes the escapes of a cell: "\n", "\t", "\\". Anything else after a backslash is kept as it
// stands and reported.
QString unescape(const QString& cell, QString* problem)
{
    if (!cell.contains(QLatin1Char('\\')))
        return cell;
    QString out;
    out.reserve(cell.size());
    // Example: the cell text a\nb becomes a, a newline, b. The cell text \x keeps both characters
    // and is reported.
    for (int i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A lone backslash at the end is kept as a character.
        if (i + 1 == cell.size()) {
            *problem = QStringLiteral("backslash at the end of a cell");
            out += c;
            break;
        }
        const QChar next = cell.at(++i);
        if (next == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (next == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else if (next == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
        } else {
            *problem = QStringLiteral("unknown escape \\%1").arg(next);
            out += c;
            out += next;
        }
    }
    return out;
}

struct Parts {
    QString message;
    QString caption;
    bool separated = false;
};

Parts split(const QString& full)
{
    // Only the first "||" splits: "Save?||Question" gives message "Save?" and caption "Question".
    // A later "||" stays inside the caption.
    const int at = full.indexOf(QLatin1String("||"));
    if (at < 0)
        return {full, {}, false};
    return {full.left(at), full.mid(at + 2), true};
}

bool isPlaceholder(const QString& part)
{
    return part.trimmed() == QLatin1String("xxx");
}

} // namespace

bool isLanguageOffset(int jazyk)
{
    return jazyk == lang::Czech || jazyk == lang::Slovak || jazyk == lang::English ||
           jazyk == lang::German;
}

const TextTable& TextTable::instance()
{
    // The table is built on the first call, with C++ static initialisation guarding against
    // concurrent first calls, and its problems are logged just once.
    static const TextTable table = [] {
        TextTable t = fromFile(ResourcePath);
        for (const QString& p : t.problems())
            qWarning().noquote() << "Text table:" << p;
        return t;
    }();
    return table;
}

TextTable TextTable::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TextTable t;
        // An unreadable file gives an empty table with one problem, and every later lookup then
        // returns "#" plus the number.
        t.m_problems << QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return t;
    }
    return fromUtf8(file.readAll(), path);
}

TextTable TextTable::fromUtf8(const QByteArray& content, const QString& origin)
{
    TextTable t;
    const QString name = origin.isEmpty() ? QStringLiteral("text table") : origin;
    auto problem = [&](int line, const QString& what) {
        t.m_problems << QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(what);
    };

    QString all = QString::fromUtf8(content);
    // A byte-order mark would otherwise make the header comparison fail.
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    const QStringList lines = all.split(QLatin1Char('\n'));
    // A wrong header is reported, but the rows after it are still read.
    if (lines.isEmpty() || QString(lines.first()).remove(QLatin1Char('\r')) != Header)
        problem(1, QStringLiteral("the header must be \"id\\tcs\\tsk\\ten\\tde\""));

    int previous = 0;
    // Index 0 is the header; lineNo turns the index into a one-based line number for the messages.
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const int lineNo = i + 1;
        const QStringList cells = line.split(QLatin1Char('\t'));
        // A literal tab inside a text would add a column, so tabs in texts must be written as \t.
        if (cells.size() != 5) {
            problem(lineNo, QStringLiteral("%1 columns instead of 5").arg(cells.size()));
            continue;
        }
        bool ok = false;
        const int number = cells.at(0).toInt(&ok);
        if (!ok || number < FirstNumber || number > LastNumber) {
            problem(lineNo, QStringLiteral("\"%1\" is not a number from %2 to %3")
                                .arg(cells.at(0))
                                .arg(FirstNumber)
                                .arg(LastNumber));
            continue;
        }
        // The first row of a number is kept; later duplicates are reported and skipped.
        if (t.m_texts.contains(number)) {
            problem(lineNo, QStringLiteral("number %1 appears twice").arg(number));
            continue;
        }
        // An out-of-order row is reported but still kept. previous holds the highest number seen,
        // so with 100, 105, 103, 104 both 103 and 104 are reported.
        if (number < previous)
            problem(lineNo, QStringLiteral("number %1 is out of order").arg(number));
        previous = std::max(previous, number);

        std::array<QString, 4> texts;
        for (int c = 0; c < 4; ++c) {
            QString what;
            // The column name comes from the header: c = 2 reports as "en".
            texts[c] = unescape(cells.at(c + 1), &what);
            if (!what.isEmpty())
                problem(lineNo, QStringLiteral("text %1, column %2: %3")
                                    .arg(number)
                                    .arg(Header.section(QLatin1Char('\t'), c + 1, c + 1), what));
        }
        t.m_texts.insert(number, texts);
    }
    return t;
}

QString TextTable::text(int number, int jazyk) const
{
    const auto it = m_texts.constFind(number);
    if (it == m_texts.constEnd()) {
        qWarning().noquote() << "Text table: no text number" << number;
        // A missing number returns, for example, "#2600" and warns on every call.
        return QLatin1Char('#') + QString::number(number);
    }
    return it->at(column(jazyk));
}

bool TextTable::contains(int number) const
{
    return m_texts.contains(number);
}

QList<int> TextTable::numbers() const
{
    QList<int> out = m_texts.keys();
    std::sort(out.begin(), out.end());
    return out;
}

QString TextTable::messageText(int number, int jazyk) const
{
    QString part = split(text(number, jazyk)).message;
    // The fallback applies only to non-Czech columns; a Czech "xxx" is returned as it stands.
    if (isPlaceholder(part) && column(jazyk) != 0)
        part = split(text(number, lang::Czech)).message;
    return part;
}

QString TextTable::messageCaption(int number, int jazyk) const
{
    Parts parts = split(text(number, jazyk));
    // Only a caption that exists and reads "xxx" is replaced. The Czech text may itself have no
    // "||", which then leads to the product caption.
    if (parts.separated && isPlaceholder(parts.caption) && column(jazyk) != 0)
        parts = split(text(number, lang::Czech));
    // A text without "||" takes text 100 as its caption, in the same language.
    if (!parts.separated)
        return text(ProductCaption.number, jazyk);
    return parts.caption;
}

int currentLanguage()
{
    return g_language.load(std::memory_order_relaxed);
}

QChar decimalMark()
{
    // Only English uses "."; every other language uses ",".
    return currentLanguage() == lang::English ? QLatin1Char('.') : QLatin1Char(',');
}

void setCurrentLanguage(int jazyk)
{
    // An invalid offset is ignored, and the previous language stays.
    if (isLanguageOffset(jazyk))
        g_language.store(jazyk, std::memory_order_relaxed);
}

QString JazykData(int jazyk)
{
    switch (jazyk) {
    case lang::Czech:
        return QStringLiteral("");
    case lang::Slovak:
        return QStringLiteral("sk_");
    case lang::English:
        return QStringLiteral("aj_");
    case lang::German:
        return QStringLiteral("nj_");
    default:
        // An unknown offset gives an empty prefix, the same as Czech.
        return {};
    }
}

int languageNameText(int jazyk)
{
    switch (jazyk) {
    case lang::Czech:
        return (401_txt).number;
    case lang::Slovak:
        return (402_txt).number;
    case lang::English:
        return (403_txt).number;
    case lang::German:
        return (404_txt).number;
    default:
        // 0 is below FirstNumber, so it never names a text in the table.
        return 0;
    }
}

QString txt(int number)
{
    return TextTable::instance().text(number, currentLanguage());
}

QString txt(TextId id)
{
    return txt(id.number);
}

QString MessageText(int number)
{
    return TextTable::instance().messageText(number, currentLanguage());
}

QString MessageCaption(int number)
{
    return TextTable::instance().messageCaption(number, currentLanguage());
}

} // namespace app
