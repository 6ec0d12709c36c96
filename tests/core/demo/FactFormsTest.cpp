/*
 * Checks demo helpers against fixed inputs: CsvTable parsing of quoted fields and its error for a
 * quote that is never closed, alloyClass of built compositions, the per-language composition
 * texts, and SynthGenerator::variantOf shifting the last number of a designation. The steel helper
 * turns element, minimum and maximum strings into a ferrous Composition through parseLimits.
 * failureOf turns a thrown runtime_error into its message, so expected messages can be compared as
 * plain strings. The tests share no state.
 */
#include "demo/CompositionTexts.h"
#include "demo/CsvTable.h"
#include "demo/SynthGenerator.h"

#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(FactForms, CsvFieldsKeepQuotedCommasQuotesAndLineBreaks)
{
    // The text starts with a byte order mark and mixes CRLF and LF line ends. The columns check
    // shows that the mark does not end up in the first column name. The line break inside the
    // quoted field of the second data row stays part of the value and does not end the row.
    const demo::CsvTable t = demo::CsvTable::parse(
        QStringLiteral("\xFEFF"
                       "a,b,c\r\n1,\"x, y\",\"say \"\"hi\"\"\"\r\n2,,\"two\nlines\"\n3\n"));
    // The header is not counted, and the trailing "3" line with its single field is a row of its
    // own.
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.columns(), QString("a,b,c").split(','));
    EXPECT_EQ(t.value(0, QStringLiteral("b")), QStringLiteral("x, y"));
    EXPECT_EQ(t.value(0, QStringLiteral("c")), QStringLiteral("say \"hi\""));
    // An empty field between two commas reads as an empty string, the same as a column that a
    // short row lacks.
    EXPECT_EQ(t.value(1, QStringLiteral("b")), QString());
    EXPECT_EQ(t.value(1, QStringLiteral("c")), QStringLiteral("two\nlines"));
    EXPECT_EQ(t.value(2, QStringLiteral("c")), QString()); // a short row
    // A column that the header lacks throws, whereas a column missing only from a short row gives
    // an empty value.
    EXPECT_THROW(t.value(0, QStringLiteral("d")), std::runtime_error);
}

// The message of what parsing or reading the table threw; empty when nothing was thrown.
template <typename Read> QString failureOf(Read read)
{
    try {
        read();
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
    // Returning an empty string lets a test compare it with the expected message and see at once
    // that parsing unexpectedly succeeded.
    return {};
}

TEST(FactForms, CsvQuoteNeverClosedIsAnErrorNamingItsLine)
{
    struct Case {
        const char* text;
        int line; // where the quote opened
    };
    const Case cases[] = {
        {"a,b\n1,\"open\n2,x\n3,y\n", 2},
        // A field with a line break closes properly; the later one does not.
        {"a,b\r\n1,\"two\r\nlines\",z\r\n2,\"never closed\r\n", 4},
        {"a,b\r1,2\r\"x", 3},
        {"\"a,b\n1,2\n", 1},
        // Doubled quotes are a quote inside the field, not its end.
        {"a,b\n1,\"say \"\"hi\"\"\n2,3\n", 2},
    };
    for (const Case& c : cases) {
        // The name given to parse prefixes the message. The line reported is the one where the
        // quote opened, not the end of the text.
        const QString message = failureOf(
            [&] { demo::CsvTable::parse(QString::fromUtf8(c.text), QStringLiteral("t.csv")); });
        EXPECT_EQ(message,
                  QStringLiteral("t.csv line %1: the quoted field is never closed.").arg(c.line))
            << c.text;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grades.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("zeme,znacka\nCZE,11 373\nDEU,\"S235JR\nUSA,A36\n");
    file.close();
    const QString message = failureOf([&] { demo::CsvTable::read(path); });
    // Only the prefix up to the line number is checked here.
    EXPECT_TRUE(message.startsWith(path + QStringLiteral(" line 3:"))) << message.toStdString();
}

// Builds a ferrous Composition with only the named elements set. An element's index in the ferrous
// element list is its slot in elements. Every symbol passed must be in that list. An empty string
// passed to parseLimits means that limit is absent.
demo::Composition
steel(std::initializer_list<std::tuple<const char*, const char*, const char*>> limits)
{
    demo::Composition c(data::DatabaseKind::Ferrous);
    const QStringList& symbols = data::elementList(data::DatabaseKind::Ferrous);
    for (const auto& [element, minimum, maximum] : limits)
        c.elements[static_cast<size_t>(symbols.indexOf(QString::fromUtf8(element)))] =
            demo::parseLimits(QString::fromUtf8(minimum), QString::fromUtf8(maximum));
    return c;
}

TEST(FactForms, AlloyClassFollowsTheAlloyingElements)
{
    // The class rises with alloying: carbon and manganese with maxima only give 1, chromium with
    // molybdenum gives 2, and 17.5-19.5% chromium with nickel gives 3.
    EXPECT_EQ(demo::alloyClass(steel({{"C", "", "0.17"}, {"Mn", "", "1.40"}, {"P", "", "0.035"}})),
              1);
    EXPECT_EQ(demo::alloyClass(
                  steel({{"C", "0.38", "0.45"}, {"Cr", "0.90", "1.20"}, {"Mo", "0.15", "0.30"}})),
              2);
    EXPECT_EQ(
        demo::alloyClass(steel({{"C", "", "0.07"}, {"Cr", "17.5", "19.5"}, {"Ni", "8.0", "10.5"}})),
        3);

    // A non-ferrous composition with aluminium given only as a minimum is class 1, so the rule
    // covers the other element list too.
    demo::Composition aluminium(data::DatabaseKind::NonFerrous);
    const QStringList& nf = data::elementList(data::DatabaseKind::NonFerrous);
    aluminium.elements[static_cast<size_t>(nf.indexOf(QStringLiteral("Al")))] =
        demo::parseLimits(QStringLiteral("99.50"), QString());
    EXPECT_EQ(demo::alloyClass(aluminium), 1);
}

TEST(FactForms, CompositionTextsInEveryLanguage)
{
    demo::Composition c(data::DatabaseKind::NonFerrous);
    const QStringList& nf = data::elementList(data::DatabaseKind::NonFerrous);
    c.elements[static_cast<size_t>(nf.indexOf(QStringLiteral("Si")))] =
        demo::parseLimits(QStringLiteral("0.7"), QStringLiteral("1.3"));
    c.elements[static_cast<size_t>(nf.indexOf(QStringLiteral("Fe")))] =
        demo::parseLimits(QString(), QStringLiteral("0.50"));
    c.elements[static_cast<size_t>(nf.indexOf(QStringLiteral("Al")))] =
        demo::parseLimits(QStringLiteral("rem"), QString());
    // othersEach with two decimals produces the trailing "max 0,05%" phrase. The note follows
    // after a line break, led by each language's note word.
    c.othersEach = 0.05;
    c.othersDecimals = 2;
    c.note = QStringLiteral("P 0.015-0.040");
    const demo::CompositionTexts t = demo::compositionTexts(c);
    // Index 0 is Czech: decimal commas, a colon after each symbol, semicolons between elements,
    // and a "rem" minimum written as that language's word for the remainder.
    EXPECT_EQ(t.display[0],
              QStringLiteral("Si: 0,7 - 1,3%; Fe: max 0,50%; Al: zbytek; "
                             "Ostatní prvky jednotlivě: max 0,05%\nPozn.: P 0.015-0.040"));
    // English writes decimal points and its own note word.
    EXPECT_EQ(t.print[2], QStringLiteral("Si 0.7 - 1.3%, Fe max 0.50%, Al balance, "
                                         "Other elements each: max 0.05%\nNote: P 0.015-0.040"));
    // Index 3 holds German texts and index 1 Slovak ones; only their distinctive parts are
    // checked.
    EXPECT_TRUE(t.display[3].endsWith(QStringLiteral("\nAnm.: P 0.015-0.040")));
    EXPECT_TRUE(t.display[3].contains(QStringLiteral("Al: Rest")));
    EXPECT_TRUE(t.display[1].contains(QStringLiteral("Al: zvyšok")));

    // The standard phrases of a note are said in each language; the rest stays as it is.
    c.note = QStringLiteral("W.-Nr. 1.0038; withdrawn; now EN ISO 683-1");
    // Known phrases inside the note ("withdrawn", "now") are replaced per language, while the
    // designation and the standard number pass through unchanged.
    const demo::CompositionTexts noted = demo::compositionTexts(c);
    EXPECT_TRUE(noted.display[0].endsWith(
        QStringLiteral("Pozn.: W.-Nr. 1.0038; zrušená; nyní EN ISO 683-1")));
    EXPECT_TRUE(noted.display[3].endsWith(
        QStringLiteral("Anm.: W.-Nr. 1.0038; zurückgezogen; jetzt EN ISO 683-1")));
    EXPECT_TRUE(noted.display[2].endsWith(
        QStringLiteral("Note: W.-Nr. 1.0038; withdrawn; now EN ISO 683-1")));

    // A minimum with an empty maximum is written as "min". The text holds just this element
    // because no other limit, others value or note is set.
    const demo::CompositionTexts minimumOnly = demo::compositionTexts(steel({{"Cr", "12", ""}}));
    EXPECT_EQ(minimumOnly.display[0], QStringLiteral("Cr: min 12%"));
}

TEST(FactForms, VariantsShiftTheLastNumberOfADesignation)
{
    // Each case gives a designation, a variant number and the expected result. Variant 0 leaves
    // the designation unchanged. A leading zero keeps its width ("08" becomes "09"). Text without
    // digits, and empty text, come back as they are. Variants 97 and 99 add " A", and 99 also
    // raises 304 by 2.
    const struct {
        const char* original;
        int variant;
        const char* expected;
    } cases[] = {
        {"42CrMo4", 0, "42CrMo4"},
        {"42CrMo4", 1, "42CrMo5"},
        {"X5CrNi18-10", 3, "X5CrNi18-13"},
        {"11 373", 2, "11 375"},
        {"1.4301", 1, "1.4302"},
        {"S235JR", 5, "S240JR"},
        {"SUS304", 97, "SUS304 A"},
        {"SUS304", 99, "SUS306 A"},
        {"08", 1, "09"},
        {"CuZn", 4, "CuZn"},
        {"", 4, ""},
    };
    // The designation and the variant are streamed on failure, so a failing case can be told apart
    // from the others.
    for (const auto& c : cases)
        EXPECT_EQ(demo::SynthGenerator::variantOf(QString::fromUtf8(c.original), c.variant),
                  QString::fromUtf8(c.expected))
            << c.original << " " << c.variant;
}

} // namespace
