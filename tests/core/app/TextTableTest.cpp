/*
 * Tests the numbered, four-language text table and the language and country-menu helpers built on
 * it. Most tests read the process-wide table from TextTable::instance(). tableFrom writes a small
 * tab-separated file and loads it with TextTable::fromFile for cases the real table lacks. A text
 * is looked up by number plus a language offset: the valid offsets are 0, 3000, 6000 and 9000,
 * with English at 6000 and German at 9000. A text holding '||' splits into a message and a
 * caption. The last test scans the source tree and checks every text number the code uses.
 */
#include "app/TextTable.h"
#include "app/CountryMenu.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace app;

namespace
{

const TextTable& table()
{
    return TextTable::instance();
}

std::string s(const QString& text)
{
    return text.toStdString();
}

// The four offsets that every per-language loop walks.
const int Languages[] = {lang::Czech, lang::Slovak, lang::English, lang::German};

// Restores the process-wide language after each test.
class TextTableTest : public ::testing::Test
{
protected:
    void SetUp() override { saved = currentLanguage(); }
    void TearDown() override { setCurrentLanguage(saved); }
    // Saved in SetUp and written back in TearDown, so a test that switches language cannot change
    // what txt returns in the next test.
    int saved = 0;
};

// A small table written to a file, for the cases the real table does not have.
TextTable tableFrom(const QByteArray& content, QTemporaryDir& dir)
{
    // Each call overwrites texts.tsv in the given folder. A failed open is recorded as a test
    // failure but does not stop the function.
    const QString path = dir.filePath(QStringLiteral("texts.tsv"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    return TextTable::fromFile(path);
}

} // namespace

TEST_F(TextTableTest, RealTableParsesWithoutProblems)
{
    EXPECT_TRUE(table().problems().isEmpty()) << s(table().problems().join(QLatin1Char('\n')));
    const QList<int> numbers = table().numbers();
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers.first(), 100);
    EXPECT_LT(numbers.last(), 3000); // below the Slovak block
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    // The inherited Czech block holds at most 558 texts, up to 2202; the program's own follow
    // from 2500.
    const auto inherited = std::count_if(numbers.begin(), numbers.end(),
                                         [](int number) { return number <= 2202; });
    EXPECT_LE(inherited, 558);
    EXPECT_TRUE(std::none_of(numbers.begin(), numbers.end(),
                             [](int number) { return number > 2202 && number < 2500; }));
}

TEST_F(TextTableTest, LooksUpTextsByNumberAndLanguage)
{
    struct Case {
        int number;
        int jazyk;
        const char* expected;
    };
    const Case cases[] = {
        {509, lang::Czech, "Opravdu ukončit práci s programem?"},
        {509, lang::English, "Are you sure to quit this program?"},
        {415, lang::Czech, "NENALEZENO"},
        {415, lang::English, "NOT FOUND"},
        {411, lang::Czech, "Stupeň přesnosti"},
        {411, lang::English, "Accuracy grade"},
        {100, lang::Czech, "BREX 32.5"},
        {100, lang::German, "BREX 32.5"},
        {236, lang::Slovak, "&OK"},
        {333, lang::Czech, "&Storno"},
        {333, lang::English, "&Cancel"},
        {333, lang::German, "&Abbrechen"},
        {145, lang::Czech, "<Všechny země>"},
        {146, lang::Czech, "AUS - Austrálie"},
        {146, lang::English, "AUS - Australia"},
        {173, lang::Czech, "KOR - Jižní Korea"},
        {682, lang::Czech, "DAN - Dánsko"},
        {683, lang::Czech, "ISO - ISO normy"},
        {684, lang::Czech, "IND - Indie"},
        {401, lang::Czech, "Čeština"},
        {403, lang::English, "English"},
        {404, lang::German, "Deutsch"},
        {1007, lang::Czech, "Re (MPa)"},
        {1011, lang::English, "Rm (MPa)"},
        {1037, lang::German, "KV/20 (J)"},
        {1106, lang::Czech, "Rozpouštěcí žíhání (°C)"},
        {182, lang::Czech, "Nápověda k programu 'BREX 32'"},
        {649, lang::Czech, "Neočekavaná chyba. Kontaktujte firmu QUELMARSIT."},
        {2006, lang::Czech, "Nutno zadat název serveru.||Nedostatečné údaje"},
        {509, 1234, "Opravdu ukončit práci s programem?"}, // an unknown offset reads Czech
    };
    // text() returns the cell as stored, so text 2006 comes back with its '||' separator; only
    // messageText and messageCaption split it.
    for (const Case& c : cases)
        EXPECT_EQ(s(table().text(c.number, c.jazyk)), c.expected)
            << "text " << c.number << " + " << c.jazyk;
}

TEST_F(TextTableTest, SplitsMessageAndCaption)
{
    struct Case {
        int number;
        int jazyk;
        const char* message;
        const char* caption;
    };
    // Text 249 is 'xxx' in Czech as well, so any fallback to Czech still yields 'xxx'.
    const Case cases[] = {
        {2006, lang::Czech, "Nutno zadat název serveru.", "Nedostatečné údaje"},
        {2006, lang::English, "The server name must be entered.", "Incomplete data"},
        {2200, lang::Czech, "Nepodařilo se připojení na FTP server", "Aktualizace"},
        {2200, lang::German, "Die Verbindung zum FTP-Server ist fehlgeschlagen", "Aktualisierung"},
        // A text without "||": the whole text and the product caption.
        {331, lang::Czech, "Soubor se neuložil!", "BREX 32.5"},
        {331, lang::English, "The file was not saved!", "BREX 32.5"},
        {249, lang::Slovak, "xxx", "BREX 32.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s(table().messageText(c.number, c.jazyk)), c.message) << c.number;
        EXPECT_EQ(s(table().messageCaption(c.number, c.jazyk)), c.caption) << c.number;
    }

    // MessageText and MessageCaption read the language set here; TearDown puts the earlier one
    // back.
    setCurrentLanguage(lang::Czech);
    EXPECT_EQ(s(MessageText(2006)), "Nutno zadat název serveru.");
    EXPECT_EQ(s(MessageCaption(2006)), "Nedostatečné údaje");
}

TEST_F(TextTableTest, PlaceholderPartsFallBackToCzech)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Row 2002 has placeholder halves that differ by language, and row 2003 has one whole
    // placeholder; together they trace the fallback rules.
    const TextTable t = tableFrom("id\tcs\tsk\ten\tde\n"
                                  "100\tBREX 32.5\tBREX 32.5\tBREX 32.5\tBREX 32.5\n"
                                  "2002\tZpráva||Titulek\txxx||Titulok\tMessage||xxx\txxx||xxx\n"
                                  "2003\tCelá zpráva\txxx\tWhole message\tGanze Meldung\n",
                                  dir);
    ASSERT_TRUE(t.problems().isEmpty()) << s(t.problems().join(QLatin1Char('\n')));

    // Slovak 'xxx||Titulok' has a placeholder message, which comes from the Czech 'Zpráva', while
    // its own caption is kept. English 'Message||xxx' keeps its message and takes the Czech
    // caption. German has both halves from Czech.
    EXPECT_EQ(s(t.messageText(2002, lang::Slovak)), "Zpráva");
    EXPECT_EQ(s(t.messageCaption(2002, lang::Slovak)), "Titulok");
    EXPECT_EQ(s(t.messageText(2002, lang::English)), "Message");
    EXPECT_EQ(s(t.messageCaption(2002, lang::English)), "Titulek");
    EXPECT_EQ(s(t.messageText(2002, lang::German)), "Zpráva");
    EXPECT_EQ(s(t.messageCaption(2002, lang::German)), "Titulek");
    // Row 2003 has no '||'. The Slovak placeholder is replaced by the whole Czech text, and the
    // caption is the default one used for any text without a caption.
    EXPECT_EQ(s(t.messageText(2003, lang::Slovak)), "Celá zpráva");
    EXPECT_EQ(s(t.messageCaption(2003, lang::Slovak)), "BREX 32.5");
    // The lookup itself never substitutes.
    EXPECT_EQ(s(t.text(2002, lang::German)), "xxx||xxx");
}

TEST_F(TextTableTest, PlaceholdersAreXxxInEveryBlock)
{
    for (const int number : {249, 527})
        for (const int jazyk : Languages)
            EXPECT_EQ(s(table().text(number, jazyk)), "xxx") << number << " + " << jazyk;
}

TEST_F(TextTableTest, LanguageSwitchIgnoresInvalidOffsets)
{
    setCurrentLanguage(lang::English);
    EXPECT_EQ(currentLanguage(), 6000);
    EXPECT_EQ(s(txt(509)), "Are you sure to quit this program?");
    // 415_txt is a literal for a text number; txt accepts it just as it accepts a plain int.
    EXPECT_EQ(s(txt(415_txt)), "NOT FOUND");

    // Neither 1234 nor -3000 is a language offset, so both calls are ignored and English stays
    // current.
    setCurrentLanguage(1234);
    EXPECT_EQ(currentLanguage(), 6000);
    setCurrentLanguage(-3000);
    EXPECT_EQ(currentLanguage(), 6000);
    EXPECT_EQ(s(txt(509)), "Are you sure to quit this program?");

    setCurrentLanguage(lang::German);
    EXPECT_EQ(currentLanguage(), 9000);
    EXPECT_EQ(s(txt(333)), "&Abbrechen");
    setCurrentLanguage(lang::Slovak);
    EXPECT_EQ(s(txt(333)), "&Storno");
    setCurrentLanguage(lang::Czech);
    EXPECT_EQ(s(txt(509)), "Opravdu ukončit práci s programem?");
}

TEST_F(TextTableTest, LanguageDataPrefixesAndNames)
{
    struct Case {
        int jazyk;
        const char* prefix;
        int nameText;
    };
    // Each row is an offset, its file-name prefix and the number of the text naming that language.
    // Neither 1 nor 12000 is an offset, so both get an empty prefix and 0. isLanguageOffset must
    // be true exactly where the name number is nonzero.
    const Case cases[] = {{0, "", 401},       {3000, "sk_", 402}, {6000, "aj_", 403},
                          {9000, "nj_", 404}, {1, "", 0},         {12000, "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(s(JazykData(c.jazyk)), c.prefix) << c.jazyk;
        EXPECT_EQ(languageNameText(c.jazyk), c.nameText) << c.jazyk;
        EXPECT_EQ(isLanguageOffset(c.jazyk), c.nameText != 0) << c.jazyk;
    }
    // The language list compares the chosen name with texts 401 to 404: they must differ.
    for (const int jazyk : Languages) {
        QSet<QString> names;
        for (int n = 401; n <= 404; ++n)
            names.insert(table().text(n, jazyk));
        EXPECT_EQ(names.size(), 4) << jazyk;
    }
}

TEST_F(TextTableTest, MissingNumberIsMarkedNotFatal)
{
    // 99 lies below the first number, 100. A missing text yields '#' followed by its number rather
    // than failing.
    EXPECT_FALSE(table().contains(99));
    EXPECT_EQ(s(table().text(99, lang::English)), "#99");
    // 2001 is absent too: messageText gives the marker and messageCaption the default caption.
    EXPECT_EQ(s(table().messageText(2001, lang::Czech)), "#2001");
    EXPECT_EQ(s(table().messageCaption(2001, lang::Czech)), "BREX 32.5");
    // A default-constructed table holds nothing, so even a number in the real table gives the
    // marker.
    EXPECT_EQ(s(TextTable().text(509, lang::Czech)), "#509");
}

TEST_F(TextTableTest, NoCellIsEmpty)
{
    // Cells are trimmed first, so a cell holding only whitespace counts as empty.
    for (const int number : table().numbers())
        for (const int jazyk : Languages)
            EXPECT_FALSE(table().text(number, jazyk).trimmed().isEmpty())
                << "text " << number << " + " << jazyk;
}

TEST_F(TextTableTest, MessageTextsSplitInEveryLanguage)
{
    // The texts that hold a message and a caption.
    const QList<int> expected = {2002, 2003, 2006, 2007, 2120, 2123, 2124, 2200, 2202};
    // Numbers are collected in table order whenever any language holds '||', and the list must
    // match exactly. A new split text therefore has to be added to expected.
    QList<int> found;
    for (const int number : table().numbers()) {
        bool any = false;
        for (const int jazyk : Languages)
            any = any || table().text(number, jazyk).contains(QLatin1String("||"));
        if (any)
            found << number;
    }
    EXPECT_EQ(found, expected);

    for (const int number : expected) {
        for (const int jazyk : Languages) {
            const QString full = table().text(number, jazyk);
            // Exactly one separator is allowed per cell, and neither half may be blank.
            EXPECT_EQ(full.count(QLatin1String("||")), 1) << number << " + " << jazyk;
            EXPECT_FALSE(table().messageText(number, jazyk).trimmed().isEmpty())
                << number << " + " << jazyk;
            EXPECT_FALSE(table().messageCaption(number, jazyk).trimmed().isEmpty())
                << number << " + " << jazyk;
        }
    }
    // The long messages of the same range hold no caption.
    for (const int number : {2125, 2177, 2179, 2201})
        EXPECT_FALSE(table().text(number, lang::Czech).contains(QLatin1String("||"))) << number;
}

TEST_F(TextTableTest, CountryMenusFollowThePartOneTwoOrder)
{
    const QList<int> ferrous = countryMenuTexts(true);
    const QList<int> nonFerrous = countryMenuTexts(false);
    // After 145 come the countries in ascending code order, not number order. For example, IND is
    // text 684 and stands between HUN at 161 and IRN at 172; in the second list, DAN at 682 falls
    // between CZE at 154 and DEU at 155.
    EXPECT_EQ(ferrous, (QList<int>{145, 146, 147, 148, 149, 150, 151, 152, 153, 154,
                                   155, 156, 157, 158, 159, 160, 161, 684, 172, 683,
                                   162, 163, 173, 164, 165, 166, 167, 170, 168, 169}));
    EXPECT_EQ(nonFerrous,
              (QList<int>{145, 146, 147, 148, 151, 152, 154, 682, 155, 156, 157, 158, 159,
                          160, 161, 684, 683, 162, 163, 164, 165, 166, 167, 170, 168, 169}));
    // The selection prompt is not a menu entry but must still exist in the table.
    EXPECT_FALSE(ferrous.contains(CountrySelectionText.number));
    EXPECT_EQ(s(table().text(CountrySelectionText.number, lang::Czech)), "< Výběr >");
}

TEST_F(TextTableTest, CountryTextsStartWithTheSameCodeInEveryLanguage)
{
    // Three capitals, ' - ', then a non-space: the form each menu text must have in every
    // language.
    static const QRegularExpression codeThenName(QStringLiteral("^([A-Z]{3}) - \\S"));
    // Menu order is the ascending code order of the positions files of the grade table.
    const QStringList ferrousCodes =
        QStringLiteral("AUS AUT BEL BGR BRA CAN CHE CHN CZE DEU EHS ESP FIN FRA GBR HUN IND IRN "
                       "ISO ITA JPN KOR NOR POL ROM RUS SRB SWE USA")
            .split(QLatin1Char(' '));
    const QStringList nonFerrousCodes =
        QStringLiteral("AUS AUT BEL CAN CHE CZE DAN DEU EHS ESP FIN FRA GBR HUN IND ISO ITA JPN "
                       "NOR POL ROM RUS SRB SWE USA")
            .split(QLatin1Char(' '));

    for (const bool ferrous : {true, false}) {
        const QList<int> menu = countryMenuTexts(ferrous);
        ASSERT_FALSE(menu.isEmpty());
        // Index 0 is the all-countries entry, so the code checks start at 1.
        EXPECT_EQ(menu.first(), AllCountriesText.number);
        QStringList codes;
        for (int i = 1; i < menu.size(); ++i) {
            const int number = menu.at(i);
            ASSERT_TRUE(table().contains(number)) << number;
            const QString czech = table().text(number, lang::Czech);
            // The Czech text's code is the reference that every other language must repeat.
            const QString code = countryCode(czech);
            codes << code;
            for (const int jazyk : Languages) {
                const QString text = table().text(number, jazyk);
                const auto m = codeThenName.match(text);
                EXPECT_TRUE(m.hasMatch()) << number << " + " << jazyk << ": " << s(text);
                EXPECT_EQ(s(countryCode(text)), s(code)) << number << " + " << jazyk;
            }
        }
        EXPECT_EQ(codes, ferrous ? ferrousCodes : nonFerrousCodes);
    }
    // Only the leading three letters are taken, whatever follows the dash.
    EXPECT_EQ(s(countryCode(QStringLiteral("CZE - Česká a Slovenská republika"))), "CZE");
}

TEST_F(TextTableTest, TextsTheProgramComparesDiffer)
{
    for (const int jazyk : Languages) {
        // The sort command tells its direction by its caption.
        EXPECT_NE(table().text(215, jazyk), table().text(515, jazyk)) << jazyk;
        // The window kind is told by the caption containing text 384, 385, 108 or 109.
        const QString similarity = table().text(384, jazyk);
        const QString composition = table().text(385, jazyk);
        // Neither text may contain the other, since a caption holding the longer one would then
        // also hold the shorter.
        EXPECT_FALSE(similarity.contains(composition) || composition.contains(similarity));
        EXPECT_FALSE(table().text(108, jazyk).contains(table().text(109, jazyk)));
        EXPECT_FALSE(table().text(109, jazyk).contains(composition)) << jazyk;
        EXPECT_FALSE(table().text(108, jazyk).contains(similarity)) << jazyk;
    }
}

TEST_F(TextTableTest, ParsesEscapesAndReportsBadRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Rows end in CRLF here and LF below, so both line endings are read. In the German cell, a
    // doubled backslash before n must give a literal backslash followed by n, not a newline, so
    // escapes are read once, left to right.
    const TextTable good =
        tableFrom("id\tcs\tsk\ten\tde\r\n"
                  "101\tdva\\nřádky\ttab\\tulátor\tback\\\\slash\t\\\\n zůstává\r\n"
                  "102\ta\tb\tc\td\n",
                  dir);
    EXPECT_TRUE(good.problems().isEmpty()) << s(good.problems().join(QLatin1Char('\n')));
    EXPECT_EQ(s(good.text(101, lang::Czech)), "dva\nřádky");
    EXPECT_EQ(s(good.text(101, lang::Slovak)), "tab\tulátor");
    EXPECT_EQ(s(good.text(101, lang::English)), "back\\slash");
    EXPECT_EQ(s(good.text(101, lang::German)), "\\n zůstává");
    EXPECT_EQ(good.numbers(), (QList<int>{101, 102}));

    QTemporaryDir dir2;
    const TextTable bad = tableFrom("id\tcs\ten\n"
                                    "103\ta\tb\tc\td\n"
                                    "101\ta\tb\tc\n"
                                    "99\ta\tb\tc\td\n"
                                    "102\ta\\qb\tb\tc\td\\\n"
                                    "101\tx\tx\tx\tx\n"
                                    "103\ty\ty\ty\ty\n",
                                    dir2);
    // Header; 4 columns; 99 out of range; bad escape and trailing backslash in 102, which is
    // also out of order, as is the second 101; the second 103 is a repeat.
    EXPECT_EQ(bad.problems().size(), 8) << s(bad.problems().join(QLatin1Char('\n')));
    // The four-column row and row 99 are rejected, so the surviving 101 is the second one. Rows
    // out of order are still loaded, and numbers() comes back sorted.
    EXPECT_EQ(bad.numbers(), (QList<int>{101, 102, 103}));
    EXPECT_EQ(s(bad.text(103, lang::Czech)), "a"); // the first of a repeated number counts
    // A bad escape is reported, but the cell keeps the backslash and the letter as written.
    EXPECT_EQ(s(bad.text(102, lang::Czech)), "a\\qb");

    // A file that does not exist gives one problem and an empty table instead of an error.
    const TextTable missing = TextTable::fromFile(dir2.filePath(QStringLiteral("none.tsv")));
    EXPECT_EQ(missing.problems().size(), 1);
    EXPECT_TRUE(missing.numbers().isEmpty());
}

// Every text number written in the sources as txt(N), N_txt, MessageText(N) or
// MessageCaption(N) must be in the table and non-empty in all four languages.
TEST_F(TextTableTest, EveryNumberUsedInTheSourcesIsInTheTable)
{
    // Matches txt, MessageText or MessageCaption around a number, spaces allowed, or N_txt. A
    // match fills group 1 for the first form and group 2 for the second.
    static const QRegularExpression uses(QStringLiteral(
        "\\b(?:txt|MessageText|MessageCaption)\\(\\s*(\\d+)\\s*\\)|\\b(\\d+)_txt\\b"));
    // The source-folder macro is pasted next to '/src', so it must be a string literal defined for
    // the build.
    const QString root = QStringLiteral(BREX_SOURCE_DIR "/src");
    ASSERT_TRUE(QDir(root).exists()) << s(root);

    std::map<int, QStringList> where;
    QDirIterator it(root,
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.hpp"),
                     QStringLiteral("*.cc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Split into lines so each use can be reported with a 1-based line number.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            auto m = uses.globalMatch(lines.at(i));
            while (m.hasNext()) {
                const auto one = m.next();
                // Only one group is filled per match; an empty group 1 means the N_txt form
                // matched.
                const QString digits =
                    one.captured(1).isEmpty() ? one.captured(2) : one.captured(1);
                where[digits.toInt()]
                    << QStringLiteral("%1:%2")
                           .arg(QDir(QStringLiteral(BREX_SOURCE_DIR)).relativeFilePath(path))
                           .arg(i + 1);
            }
        }
    }
    // The country menu alone names 31 numbers; fewer means the scan is broken.
    EXPECT_GE(where.size(), 31u);

    QStringList wrong;
    for (const auto& [number, places] : where) {
        // A missing number is reported once, with all the places it is used, and skips the
        // per-language check.
        if (!table().contains(number)) {
            wrong << QStringLiteral("text %1 is missing (used at %2)")
                         .arg(number)
                         .arg(places.join(QStringLiteral(", ")));
            continue;
        }
        for (const int jazyk : Languages)
            if (table().text(number, jazyk).trimmed().isEmpty())
                wrong << QStringLiteral("text %1 + %2 is empty (used at %3)")
                             .arg(number)
                             .arg(jazyk)
                             .arg(places.join(QStringLiteral(", ")));
    }
    // All problems are gathered first and reported together in one failure message.
    EXPECT_TRUE(wrong.isEmpty()) << s(wrong.join(QLatin1Char('\n')));
}
