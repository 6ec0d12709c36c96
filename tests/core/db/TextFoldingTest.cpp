// The embedded store's NOCASE and LIKE: ASCII is compared in place, the rest folded as a copy;
// both must order and match exactly as folding the whole texts does.

#include "db/sqlite/TextFolding.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

// Reduces any comparison result to -1, 0 or 1, since compareFolded and the reference may return
// different magnitudes for the same order.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// What the order means: both texts folded whole, compared by their UTF-16 units.
int foldedWhole(const QString& a, const QString& b)
{
    const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
    // Lexicographic by code unit: a text that is a prefix of the other comes first, so "ab" sorts
    // before "ab~" and the null QString before every other text.
    return sign(std::u16string_view(reinterpret_cast<const char16_t*>(fa.utf16()),
                                    static_cast<size_t>(fa.size()))
                    .compare(std::u16string_view(reinterpret_cast<const char16_t*>(fb.utf16()),
                                                 static_cast<size_t>(fb.size()))));
}

TEST(TextFolding, OrderIsTheOrderOfTheWholeFoldedTexts)
{
    // Case pairs, Czech letters, a trailing space, and punctuation such as '[' and '_' that lies
    // between ASCII capitals and small letters, where folding to small letters decides the order.
    const QStringList texts = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("A"),
        QStringLiteral("ab"),
        QStringLiteral("AB c"),
        QStringLiteral("CZE"),
        QStringLiteral("cze"),
        QStringLiteral("ČSN"),
        QStringLiteral("čsn 41"),
        QStringLiteral("CSN"),
        QStringLiteral("Csn"),
        QStringLiteral("ab~"),
        QStringLiteral("abč"),
        QStringLiteral("ABČ"),
        QStringLiteral("ab["),
        QStringLiteral("ab_"),
        QStringLiteral("Straße"),
        QStringLiteral("STRASSE"),
        QStringLiteral("x5crni18-10"),
        QStringLiteral("X5CrNi18-10 "),
        QStringLiteral("Ω"),
    };
    // Every ordered pair, each text with itself included: 21 × 21 = 441 checks, covering both
    // argument orders and equality.
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
            EXPECT_EQ(sign(db::folding::compareFolded(std::string_view(ua.data(), ua.size()),
                                                      std::string_view(ub.data(), ub.size()))),
                      foldedWhole(a, b))
                << qPrintable(a) << " vs " << qPrintable(b);
        }
    }
}

// '%' takes any run, '_' one character, and a backslash makes the next '%' literal; "csn%" fails
// on "ČSN" because folding keeps Č distinct from C.
TEST(TextFolding, LikeMatchesAsciiAndOtherTextsAlike)
{
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"x5crni%", "X5CrNi18-10", true},
        {"%CRNI%", "x5crni18", true},
        {"%crni", "X5CrNi18-10", false},
        {"_5%", "X5", true},
        {"čsn%", "ČSN 41 1373", true},
        {"%1373", "ČSN 41 1373", true},
        {"csn%", "ČSN 41", false},
        {"a\\%b", "a%b", true},
        {"a\\%b", "axb", false},
        {"", "", true},
        {"%", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::folding::likeMatches(c.pattern, c.text), c.matches)
            << c.pattern << " on " << c.text;
}

} // namespace
