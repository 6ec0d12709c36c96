/*
 * Implements the properties and types commands over the database. properties resolves SOURCE to
 * its first grade and loads that grade's property data. It then either writes the grade's diagrams
 * as JPEG files, or prints one table of property lines per leaf combination of conditions, for the
 * mechanical page or the heat-treatment page. types lists the material-type tree, or, given a
 * code, the grades its type condition selects. Both commands set the current language first and
 * turn database errors into CommandFailed carrying the server's message.
 */
#include "MechanicalCommands.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "GradeSource.h"
#include "TablePrinter.h"
#include "app/TextTable.h"
#include "mechanical/Diagrams.h"
#include "mechanical/GradePages.h"
#include "mechanical/MaterialTypes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace cli
{
namespace
{

using namespace mechanical;

// A new option object is built on each call. QCommandLineParser looks options up by name, so
// describe and run can each pass their own copy.
QCommandLineOption conditionOption()
{
    return QCommandLineOption(
        QStringLiteral("condition"),
        QStringLiteral("Only the combination of these codes, as the column condition prints "
                       "them: product/execution/condition/size/surface (\"1/1/ZK/2/1\"), or "
                       "product/condition with --heat."),
        QStringLiteral("CODES"));
}

QCommandLineOption heatOption()
{
    return QCommandLineOption(QStringLiteral("heat"),
                              QStringLiteral("The heat treatment instead of the mechanical "
                                             "properties."));
}

QCommandLineOption diagramsOption()
{
    return QCommandLineOption(QStringLiteral("diagrams"),
                              QStringLiteral("Write the grade's diagrams as JPEG files into DIR "
                                             "and list them."),
                              QStringLiteral("DIR"));
}

// Only the first grade SOURCE names is used, even when a designation matches several. A grade
// without property data fails with its trimmed country and designation and its key_int.
PropertyGrade gradeOf(db::Connection& connection, const QString& source)
{
    const equivalents::SourceGrade grade = resolveSource(connection, source).front();
    const std::optional<PropertyGrade> found = readPropertyGrade(connection, grade.key_int);
    if (!found)
        throw CommandFailed(QStringLiteral("no mechanical properties for %1 %2 (key_int %3)")
                                .arg(grade.zeme.trimmed(), grade.znacka.trimmed())
                                .arg(grade.key_int));
    return *found;
}

// One block of lines per leaf of the tree (or the one block of a grade without a choice).
int printTables(db::Connection& connection, const PropertyGrade& grade, PropertyPage page,
                const QString& wanted, CommandContext& context)
{
    const QString j = context.jazykData();
    // The mechanical page reads its tree from the basic page, which takes the whole grade. The
    // heat-treatment page takes only the grade's key.
    const ConditionTree tree = page == PropertyPage::Mechanical
                                   ? readBasicPage(connection, j, grade).conditions
                                   : readHeatTreatmentPage(connection, j, grade.key).conditions;
    struct Block {
        QString codes;
        QString path;
        QString condition;
    };
    std::vector<Block> blocks;
    // A grade with combinations but no tree nodes gets one block with empty codes, path and
    // condition, so its table is still printed once. With neither nodes nor combinations there is
    // no block, and only the printer's finish runs.
    if (tree.nodes.empty() && tree.combinations > 0)
        blocks.push_back({});
    // Only leaves become blocks. Their codes joined by "/" are the text that --condition is
    // compared with: codes 1, 1, ZK, 2, 1 give "1/1/ZK/2/1". The path joins the leaf's tree path
    // with " / ".
    for (int n = 0; n < static_cast<int>(tree.nodes.size()); ++n)
        if (tree.nodes[n].leaf)
            blocks.push_back({tree.nodes[n].codes.join(QLatin1Char('/')),
                              tree.pathOf(n).join(QStringLiteral(" / ")), tree.nodes[n].condition});
    TablePrinter printer(context.out(), context.options().format,
                         {QStringLiteral("condition"), QStringLiteral("path"),
                          QStringLiteral("property"), QStringLiteral("value"),
                          QStringLiteral("note")});
    // With no --condition, wanted is a null string, every block is printed and matched starts
    // true. With one, matched turns true only when some block's codes are exactly equal to it.
    bool matched = wanted.isNull();
    for (const Block& block : blocks) {
        if (!wanted.isNull() && block.codes != wanted)
            continue;
        matched = true;
        for (const PropertyLine& line :
             readPropertyTable(connection, page, j, grade.key, block.condition))
            printer.row({block.codes, block.path, line.property, line.value, line.note});
    }
    // finish runs before the match check, so an unmatched --condition still closes the table and
    // then fails with CommandFailed.
    printer.finish();
    if (!matched)
        throw CommandFailed(QStringLiteral("%1 has no combination %2").arg(grade.znacka, wanted));
    return 0;
}

int writeDiagrams(db::Connection& connection, const PropertyGrade& grade, const QString& folder,
                  CommandContext& context)
{
    // mkpath also succeeds when the folder already exists; only a folder it cannot create stops
    // the command.
    if (!QDir().mkpath(folder))
        throw CommandFailed(QStringLiteral("cannot make the folder %1").arg(folder));
    const DiagramList list = readDiagramList(connection, grade.znacka);
    TablePrinter printer(context.out(), context.options().format,
                         {QStringLiteral("kind"), QStringLiteral("caption"), QStringLiteral("name"),
                          QStringLiteral("file")});
    // The base is the grade's diagram file name without its last four characters. Each entry adds
    // "_" and its kind, so base B and kind k give the file B_k.jpg in the folder.
    const QString base = diagramFileName(grade.znacka).chopped(4);
    for (const DiagramEntry& entry : list.entries) {
        const QString path =
            QDir(folder).filePath(base + QLatin1Char('_') + entry.kind + QStringLiteral(".jpg"));
        QFile file(path);
        // A failed open or write stops the loop at that entry with CommandFailed; files already
        // written stay in the folder.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(readDiagramImage(connection, entry.name)) < 0)
            throw CommandFailed(app::txt(2125) + QLatin1Char(' ') + path);
        printer.row({entry.kind, entry.caption, entry.name, path});
    }
    printer.finish();
    return 0;
}

} // namespace

void PropertiesCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(conditionOption());
    parser.addOption(heatOption());
    parser.addOption(diagramsOption());
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 QStringLiteral("A Czech grade by key_int or as CZE:DESIGNATION "
                                                "(\"CZE:12 050\")."));
}

int PropertiesCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    app::setCurrentLanguage(context.options().jazyk);
    // At most one positional is accepted here; the check below turns none into a UsageError.
    arguments.expectAtMost(1);
    if (arguments.positional.isEmpty())
        throw UsageError(QStringLiteral("properties needs a SOURCE"));
    auto connection = context.openDatabase();
    try {
        const PropertyGrade grade = gradeOf(*connection, arguments.positional.first());
        // --diagrams takes precedence: when it is set, --condition and --heat are not read.
        if (arguments.options.isSet(diagramsOption()))
            return writeDiagrams(*connection, grade, arguments.options.value(diagramsOption()),
                                 context);
        const QString wanted = arguments.options.isSet(conditionOption())
                                   ? arguments.options.value(conditionOption())
                                   : QString();
        return printTables(*connection, grade,
                           arguments.options.isSet(heatOption()) ? PropertyPage::HeatTreatment
                                                                 : PropertyPage::Mechanical,
                           wanted, context);
    } catch (const db::DbError& e) {
        // Every database error from the lookups and tables surfaces as CommandFailed, with the
        // server message's whitespace simplified.
        throw CommandFailed(e.serverMessage().simplified());
    }
}

void TypesCommand::describe(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("CODE"),
                                 QStringLiteral("A type code (\"1.2\"): list its grades."),
                                 QStringLiteral("[CODE]"));
}

int TypesCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    app::setCurrentLanguage(context.options().jazyk);
    arguments.expectAtMost(1);
    auto connection = context.openDatabase();
    try {
        // Without CODE the whole type list is printed. A type's parent is an index into the same
        // list, shown as that type's code, or empty when the index is negative.
        if (arguments.positional.isEmpty()) {
            const std::vector<MaterialType> types =
                readMaterialTypes(*connection, context.jazykData());
            TablePrinter printer(
                context.out(), context.options().format,
                {QStringLiteral("code"), QStringLiteral("parent"), QStringLiteral("name")});
            for (const MaterialType& type : types)
                printer.row(
                    {type.code, type.parent >= 0 ? types[type.parent].code : QString(), type.name});
            printer.finish();
            return 0;
        }
        // typeCondition turns the code into a WHERE fragment; an empty fragment leaves the
        // selection over practm unfiltered.
        const QString condition = typeCondition(arguments.positional.first());
        const QString statement =
            QStringLiteral("SELECT zeme,norma,znacka,key_int,druh FROM practm") +
            (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition) +
            QStringLiteral(" ORDER BY zeme,key_int");
        // The count over the same statement, run as a subquery, decides emptiness before anything
        // is printed. An empty selection therefore fails with a table text instead of printing an
        // empty table.
        if (!connection
                 ->scalar(QStringLiteral("SELECT COUNT(*) FROM (") + statement +
                          QStringLiteral(") t"))
                 .toInt())
            throw CommandFailed(app::txt(504));
        printRows(*connection, statement, context.out(), context.options().format);
        return 0;
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    }
}

} // namespace cli
