#pragma once

// The numbered text table: every caption, label, tool tip and message of the program.
//
// Text N in the current language is entry N + Jazyk, where Jazyk is the language offset
// 0 Czech, 3000 Slovak, 6000 English, 9000 German. The table is stored once, as the UTF-8 file
// resources/texts/texts.tsv embedded as ":/texts/texts.tsv": a header line
// "id<TAB>cs<TAB>sk<TAB>en<TAB>de", then one row per number of the Czech block (100 to 2202),
// sorted by number. The Slovak, English and German cells are the texts N + 3000, N + 6000 and
// N + 9000. Inside a cell a newline is written "\n", a tab "\t" and a backslash "\\".
//
// Convention for the whole project: in code a text number is always written in one of the
// forms
//     txt(509)              the text in the current language
//     509_txt               a TextId, for tables of data (menus, columns, country lists)
//     MessageText(2006)     the message part of a "message||caption" text
//     MessageCaption(2006)  the caption part
// with the number as a decimal literal, so that a scan of the sources finds every number the
// program uses. The test TextTable.EveryNumberUsedInTheSourcesIsInTheTable does exactly that and
// fails when a number is missing, or empty in any of the four languages. A number missing from
// the table is therefore an error of the table, never of the caller: the lookup returns "#"
// followed by the number and logs a warning instead of failing.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace app
{

// The four language offsets (`Jazyk`).
namespace lang
{
inline constexpr int Czech = 0;
inline constexpr int Slovak = 3000;
inline constexpr int English = 6000;
inline constexpr int German = 9000;
} // namespace lang

// True for 0, 3000, 6000 and 9000.
bool isLanguageOffset(int jazyk);

class TextTable
{
public:
    // An empty table: every lookup gives "#" + number.
    TextTable() = default;

    // The table of the program, loaded from ":/texts/texts.tsv" on first use.
    static const TextTable& instance();
    // A table read from a file in the same format (tests, tools). A file that cannot be read
    // gives an empty table with one problem.
    static TextTable fromFile(const QString& path);
    // A table parsed from UTF-8 text in the same format; origin names it in problems.
    static TextTable fromUtf8(const QByteArray& content, const QString& origin = {});

    // Text `number` of the Czech block in the language `jazyk` (0, 3000, 6000, 9000). An
    // offset that is not one of the four reads the Czech block. A missing number gives "#"
    // followed by the number and a warning.
    QString text(int number, int jazyk) const;
    bool contains(int number) const;
    // Every number of the table, ascending.
    QList<int> numbers() const;

    // The part before "||" of text number + jazyk, or the whole text when it holds no "||".
    // When that part is "xxx" the same part of the Czech text is used.
    QString messageText(int number, int jazyk) const;
    // The part after "||" of text number + jazyk, with the same "xxx" rule. A text without
    // "||" has no caption of its own: the result is text 100, the product caption
    // "BREX 32.5", in the same language (the transfer error of the download shows text 331 this
    // way).
    QString messageCaption(int number, int jazyk) const;

    // What was wrong with the file: header, column count, number, order, escapes. Empty for a
    // good table. Rows with a bad number or column count and repeated numbers are left out;
    // everything else is kept.
    const QStringList& problems() const { return m_problems; }

private:
    QHash<int, std::array<QString, 4>> m_texts;
    QStringList m_problems;
};

// The process-wide copy of the language offset used by shared procedures; the main window keeps
// it equal to its `Jazyk`. Starts at 0 (Czech).
int currentLanguage();
// Accepts only 0, 3000, 6000 and 9000; any other value leaves the language unchanged.
void setCurrentLanguage(int jazyk);
// The decimal mark readers of the current language write: a comma but in English.
QChar decimalMark();
// The prefix of language-dependent data columns: "", "sk_", "aj_", "nj_"; an empty string for an
// offset that is not one of the four.
QString JazykData(int jazyk);
// The number of the language's name in the table: 401 Czech, 402 Slovak, 403 English,
// 404 German; 0 for an offset that is not one of the four.
int languageNameText(int jazyk);

// A text number in a table of data. Write it as a literal: 236_txt.
struct TextId {
    int number;
};
constexpr bool operator==(TextId a, TextId b)
{
    return a.number == b.number;
}
constexpr bool operator!=(TextId a, TextId b)
{
    return a.number != b.number;
}

inline namespace literals
{
constexpr TextId operator""_txt(unsigned long long n)
{
    return TextId{static_cast<int>(n)};
}
} // namespace literals

// Text `number` in the current language.
QString txt(int number);
QString txt(TextId id);

// The message and caption parts of a "message||caption" text in the current language (see
// TextTable::messageText and TextTable::messageCaption). These serve texts 2002-2202, which the
// update windows show in a warning box.
QString MessageText(int number);
QString MessageCaption(int number);

} // namespace app
