/*
 * Runs the `properties` and `types` subcommands of brex-cli on the demo database of each backend.
 * The fixture's run() appends English as the language, so property names, values and notes compare
 * as literal text. linesOf flattens the records of one condition into short "property=value|note"
 * strings that the tests can list as literals. The tests check which conditions are listed and in
 * what order, filtering by one condition, welding methods, heat-treatment temperatures, written
 * diagram files, the type tree and its grades, and failures that give status 1 with a single line
 * of message.
 */
#include "CliTestSupport.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using clitest::CliRun;

namespace
{

class MechanicalCommandsTest : public testsupport::BothBackends
{
protected:
    CliRun run(QStringList arguments)
    {
        // Nothing is prepended: callers give the whole command, including its subcommand.
        arguments << QStringLiteral("--lang") << QStringLiteral("en");
        return clitest::runCli(clitest::demoServer(GetParam()), arguments);
    }

    // "property=value|note" of the lines of one combination.
    static QStringList linesOf(const CliRun& result, const QString& condition)
    {
        QStringList out;
        // Records with an empty property are skipped. A note is added after "|" only when present;
        // e.g. Rm with value 650-800 and its note gives "Rm (MPa)=650-800|Range of values
        // (min.–max.)".
        for (const auto& r : result.records())
            if (r.at(QStringLiteral("condition")) == condition &&
                !r.at(QStringLiteral("property")).isEmpty())
                out << r.at(QStringLiteral("property")) + QLatin1Char('=') +
                           r.at(QStringLiteral("value")) +
                           (r.at(QStringLiteral("note")).isEmpty()
                                ? QString()
                                : QLatin1Char('|') + r.at(QStringLiteral("note")));
        return out;
    }
};

TEST_P(MechanicalCommandsTest, PropertiesPrintEveryCombinationWithTheDemoValues)
{
    // The facts: 12 050,1,3,ZK,2,4,430,650-800,16,,40,25,,,,4,,3,4
    const CliRun all = run({QStringLiteral("properties"), QStringLiteral("CZE:12 050")});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    // Conditions are kept in the order they first appear, without repeats, so the comparison also
    // checks the order of output.
    QStringList conditions;
    for (const auto& r : all.records())
        if (!conditions.contains(r.at(QStringLiteral("condition"))))
            conditions << r.at(QStringLiteral("condition"));
    EXPECT_EQ(conditions,
              (QStringList{QStringLiteral("1/1/N/1/1"), QStringLiteral("1/1/ZK/1/1"),
                           QStringLiteral("1/1/ZK/5/1"), QStringLiteral("1/3/ZK/2/4")}));
    // The lines of one combination; each expected line below must be among them, and extra lines
    // do not fail the test.
    const QStringList peeled = linesOf(all, QStringLiteral("1/3/ZK/2/4"));
    for (const char* line :
         {"Processing=Peeled", "Surface=Machined (peeled, turned)", "Re (MPa)=430",
          "Rm (MPa)=650-800|Range of values (min.–max.)", "A (%)=16", "Z (%)=40",
          "KV/20 (J)=25|Average of three tests", "Weldability=Difficult weldability"})
        EXPECT_TRUE(peeled.contains(QString::fromUtf8(line))) << line;

    // One combination alone gives the same lines.
    const CliRun one = run({QStringLiteral("properties"), QStringLiteral("CZE:12 050"),
                            QStringLiteral("--condition"), QStringLiteral("1/3/ZK/2/4")});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    // Filtering with --condition must give the same lines, in the same order, and nothing from
    // other combinations.
    EXPECT_EQ(linesOf(one, QStringLiteral("1/3/ZK/2/4")), peeled);
    for (const auto& r : one.records())
        EXPECT_EQ(r.at(QStringLiteral("condition")), QStringLiteral("1/3/ZK/2/4"));

    // Every welding method of a grade: 11 373 has P;E;M;F;O.
    const CliRun welded = run({QStringLiteral("properties"), QStringLiteral("CZE:11 373"),
                               QStringLiteral("--condition"), QStringLiteral("1/1/T/1/1")});
    ASSERT_EQ(welded.status, 0) << welded.err.toStdString();
    // All welding methods must share a single line rather than one line each.
    const QStringList methods =
        linesOf(welded, QStringLiteral("1/1/T/1/1")).filter(QStringLiteral("Welding method="));
    ASSERT_EQ(methods.size(), 1);
    // Five methods, P;E;M;F;O, joined by "; " give four separators.
    EXPECT_EQ(methods.front().count(QStringLiteral("; ")), 4) << methods.front().toStdString();
}

TEST_P(MechanicalCommandsTest, HeatTreatmentDiagramsAndTypes)
{
    // --heat switches to heat-treatment rows, whose condition is written with two parts, as
    // "1/ZK".
    const CliRun heat =
        run({QStringLiteral("properties"), QStringLiteral("CZE:12 050"), QStringLiteral("--heat")});
    ASSERT_EQ(heat.status, 0) << heat.err.toStdString();
    ASSERT_FALSE(heat.records().empty());
    // The facts: 12 050,1,ZK,725,780,840-880,…
    const QStringList temperatures = linesOf(heat, QStringLiteral("1/ZK"));
    for (const char* line :
         {"Transformation temperature Ac1=725", "Transformation temperature Ac3=780"})
        EXPECT_TRUE(temperatures.contains(QString::fromUtf8(line))) << line;

    // The temporary folder and the diagrams written into it are removed when the test ends.
    QTemporaryDir folder;
    const CliRun diagrams = run({QStringLiteral("properties"), QStringLiteral("CZE:12 050"),
                                 QStringLiteral("--diagrams"), folder.path()});
    ASSERT_EQ(diagrams.status, 0) << diagrams.err.toStdString();
    // The facts give 12 050 five kinds of diagram; each file is a JPEG picture.
    const auto files = diagrams.records();
    ASSERT_EQ(files.size(), 5);
    for (const auto& f : files) {
        const QString path = f.at(QStringLiteral("file"));
        // Each file must be written directly into the folder given, not into a subfolder.
        EXPECT_EQ(QFileInfo(path).dir(), QDir(folder.path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // A JPEG file begins with the bytes FF D8 FF.
        EXPECT_TRUE(file.readAll().startsWith(QByteArray("\xFF\xD8\xFF", 3)));
    }

    const CliRun types = run({QStringLiteral("types")});
    ASSERT_EQ(types.status, 0) << types.err.toStdString();
    // Maps each type code to its parent code; a top-level type such as "1" has an empty parent.
    std::map<QString, QString> parent;
    for (const auto& r : types.records())
        parent[r.at(QStringLiteral("code"))] = r.at(QStringLiteral("parent"));
    EXPECT_EQ(parent[QStringLiteral("1.2.2")], QStringLiteral("1.2"));
    EXPECT_EQ(parent[QStringLiteral("1")], QString());

    const CliRun ofType = run({QStringLiteral("types"), QStringLiteral("1.2")});
    ASSERT_EQ(ofType.status, 0) << ofType.err.toStdString();
    QStringList grades;
    for (const auto& r : ofType.records())
        grades << r.at(QStringLiteral("znacka"));
    grades.sort(); // the rows come by key
    EXPECT_EQ(grades, (QStringList{QStringLiteral("12 010"), QStringLiteral("12 020"),
                                   QStringLiteral("12 040"), QStringLiteral("12 050"),
                                   QStringLiteral("12 060"), QStringLiteral("12 061")}));
}

TEST_P(MechanicalCommandsTest, MissingPropertiesAndUnknownCombinationFailInOneLine)
{
    // Each command names something the demo data lacks: a grade without properties, a combination
    // that does not exist, or a type that does not exist.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("properties"), QStringLiteral("DEU:C45")},
          QStringList{QStringLiteral("properties"), QStringLiteral("CZE:12 050"),
                      QStringLiteral("--condition"), QStringLiteral("9/9/X/9/9")},
          QStringList{QStringLiteral("types"), QStringLiteral("9.9")}}) {
        const CliRun failed = run(arguments);
        EXPECT_EQ(failed.status, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        // Exactly one newline means a single line of message.
        EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();
    }
    const CliRun missing = run({QStringLiteral("properties"), QStringLiteral("DEU:C45")});
    // The message names the grade as country and designation separated by a space, not in the
    // "DEU:C45" form that was typed.
    EXPECT_TRUE(missing.err.contains(QStringLiteral("DEU C45"))) << missing.err.toStdString();
}

BREX_INSTANTIATE_BOTH_BACKENDS(MechanicalCommandsTest);

} // namespace
