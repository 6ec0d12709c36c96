/*
 * Holds the shared list of hostile inputs, built once on first use, and two helpers that make
 * recorded statements comparable whatever values they carry. maskLiterals replaces quoted literals
 * with ? and numbers with #. withoutIndexTerms then strips from a masked grade search the clauses
 * that only choose an index.
 */
#include "support/HostileStrings.h"

#include <QRegularExpression>

namespace testsupport
{

const std::vector<HostileString>& hostileStrings()
{
    // The static is initialised once, on the first call, by this lambda; the returned reference
    // stays valid for the whole program.
    static const std::vector<HostileString> strings = [] {
        const QChar nul(0);
        // Each surrogate here is a single UTF-16 code unit with no partner, so the strings built
        // from them are deliberately invalid UTF-16.
        const QChar loneHighSurrogate(0xD800);
        const QChar loneLowSurrogate(0xDC00);
        return std::vector<HostileString>{
            {"apostrophe", QStringLiteral("O'Neil")},
            {"doubled apostrophes", QStringLiteral("a''b''")},
            {"closing quote and statement", QStringLiteral("x'); DROP TABLE vse; --")},
            {"quote then OR", QStringLiteral("' OR '1'='1")},
            {"backslash", QStringLiteral("a\\b\\")},
            {"backslash before quote", QStringLiteral("\\'")},
            {"percent and underscore", QStringLiteral("50%_Ni")},
            {"lone percent", QStringLiteral("%")},
            {"lone underscore", QStringLiteral("_")},
            {"asterisks", QStringLiteral("**")},
            {"leading asterisk", QStringLiteral("*CrNi")},
            {"bracket", QStringLiteral("[a-z]")},
            {"line comment", QStringLiteral("-- comment")},
            {"semicolon", QStringLiteral("a;b")},
            {"block comment", QStringLiteral("/* x")},
            {"double quote", QStringLiteral("\"vse\"")},
            {"pipe and field marks", QStringLiteral("|\x07\x08|")},
            {"NUL inside", QStringLiteral("ab") + nul + QStringLiteral("cd")},
            {"control characters", QStringLiteral("\t\r\n\x01\x1b\x7f")},
            {"line breaks inside", QStringLiteral("1\n2;3\r\n4")},
            {"only blanks", QStringLiteral("   ")},
            {"10000 characters", QString(10000, QLatin1Char('W'))},
            {"right-to-left", QString::fromUtf8("\u202Eabc\u05E9\u05DC\u05D5\u05DD")},
            {"combining characters", QString::fromUtf8("C\u030Crn\u0301\u0336")},
            {"emoji", QString::fromUtf8("\U0001F525steel\U0001F469\u200D\U0001F52C")},
            {"Czech letters", QString::fromUtf8("ČSN Žluťoučký kůň ĚŠČŘŽÝÁÍÉ")},
            {"Cyrillic letters", QString::fromUtf8("ГОСТ Сталь 12Х18Н10Т")},
            {"lone high surrogate", QStringLiteral("a") + loneHighSurrogate + QStringLiteral("b")},
            {"lone low surrogate", QString(loneLowSurrogate)},
            {"overflowing number", QStringLiteral("1e309")},
            {"negative zero", QStringLiteral("-0")},
            {"two decimal commas", QStringLiteral("0,5,5")},
            {"not a number", QStringLiteral("nan")},
            {"infinity", QStringLiteral("inf")},
            {"400 digits", QString(400, QLatin1Char('9'))},
            {"negative", QStringLiteral("-12,5")},
            {"empty", QString()},
        };
    }();
    return strings;
}

QString maskLiterals(const QString& statement)
{
    // Literals by hand: a regular expression gives up on text that is not valid UTF-16, and a
    // lone surrogate is one of the cases.
    QString masked;
    // Outside quotes, each character is copied as is. At a quote, the scan skips to the closing
    // quote, treating '' as an escaped quote, and writes a single ?. For example, "a = 'O''Neil'
    // AND" becomes "a = ? AND", and an unclosed literal runs to the end and still becomes ?.
    for (qsizetype i = 0; i < statement.size(); ++i) {
        if (statement[i] != QLatin1Char('\'')) {
            masked += statement[i];
            continue;
        }
        for (++i; i < statement.size(); ++i) {
            if (statement[i] != QLatin1Char('\''))
                continue;
            if (i + 1 < statement.size() && statement[i + 1] == QLatin1Char('\''))
                ++i;
            else
                break;
        }
        masked += QLatin1Char('?');
    }
    // A number here is an optional minus, digits, an optional fraction and an optional exponent,
    // not touching a word character or a dot. So "x = -12.5e3" becomes "x = #", while "t1" and
    // "vse.c2" stay as they are.
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.])-?\\d+(?:\\.\\d+)?(?:e[+-]?\\d+)?(?![\\w.])"),
        QRegularExpression::CaseInsensitiveOption);
    masked.replace(number, QStringLiteral("#"));
    return masked;
}

QString withoutIndexTerms(const QString& masked)
{
    // How a pattern is read from an index depends on where its wildcards stand: a fixed
    // beginning reads a range of keys, a leading wildcard the trigram index, no run of three
    // letters neither. These terms only narrow what the condition beside them selects.
    static const QRegularExpression indexTerm(
        QStringLiteral(" AND (?:vse\\.\\w+ >= \\? AND vse\\.\\w+ < \\?"
                       "|vse\\.key_int IN \\(SELECT (?:rowid|key_int) FROM \\w+ WHERE [^()]*\\)"
                       "|vse\\.key_int = ANY\\(ARRAY\\(SELECT key_int FROM \\w+ WHERE [^()]*\\)\\)"
                       "|vse\\.znac_s LIKE \\?)"
                       "| INDEXED BY \\w+"));
    // Each " AND …" index term and each " INDEXED BY name" is removed from a copy. For example,
    // "WHERE c AND vse.znac_s LIKE ?" becomes "WHERE c".
    return QString(masked).remove(indexTerm);
}

} // namespace testsupport
