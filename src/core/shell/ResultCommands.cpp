#include "shell/ResultCommands.h"

#include <QHash>

namespace app
{

namespace
{

using A = ResultCommand::Argument;

struct Row {
    const char* menuItem;
    ResultCommand command;
};

ResultCommand cmd(const char* name, A argument = A::None, const char* preset = "")
{
    return ResultCommand{QLatin1String(name), argument, QLatin1String(preset)};
}

const QList<Row>& table()
{
    static const QList<Row> rows = {
        {"mnuZakl", cmd("Browse", A::None, "tlbZakl")},
        {"mnuNorm", cmd("ChSloz", A::False, "tlbNorm")},
        {"mnuChSloz", cmd("ChSloz", A::True, "tlbChSloz")},
        {"mnuTiskSes", cmd("TiskSes")},
        {"mnuOzVse", cmd("OzVse")},
        {"mnuOdVse", cmd("OdVse")},
        {"mnuSetr", cmd("SetrX")},
        {"mnuFil", cmd("Fil")},
        {"mnuFiltrChS", cmd("FilChemSloz")},
        {"mnuVyhl", cmd("ToggleFind", A::NotChecked)},
        {"mnuVD", cmd("Najdi_Dalsi")},
        {"mnuZaklTab", cmd("ZaklTab")},
        {"mnuP", cmd("Prvni")},
        {"mnuD", cmd("Druha")},
        {"mnuZobOzn", cmd("ToggleShowMarked", A::NotChecked)},
        {"mnuDotaz", cmd("Dotazy")},
        {"mnuNajdi", cmd("Ekviv")},
        {"mnuOprava", cmd("Oprava")},
        {"mnuEkvZP", cmd("EkvWER")},
        {"mnuEkvChS", cmd("EkvCHS")},
        {"mnuMV", cmd("MechTep")},
        {"mnuKon", ResultCommand{CloseActiveWindowCommand, A::None, {}}},
        {"mnuTisk", cmd("Tisk")},
        {"mnuPrewiev", cmd("Prewiev")},
        {"mnuLS", cmd("Loading")},
        {"mnuSS", cmd("Save")},
        {"mnuZS", cmd("Zrus")},
        {"mnuND", cmd("Pripoj")},
        {"mnuHTML", cmd("Export", A::None, "optHTML")},
        {"mnuRTF", cmd("Export", A::None, "optRTF")},
        {"mnuTXT", cmd("Export", A::None, "optTXT")},
        {"mnuKo", ResultCommand{CloseActiveWindowCommand, A::None, {}}},
    };
    return rows;
}

} // namespace

std::optional<ResultCommand> resultCommandFor(const QString& menuItem, int frm, bool queryInfoOpen)
{
    for (const Row& row : table()) {
        if (menuItem != QLatin1String(row.menuItem))
            continue;
        ResultCommand c = row.command;
        // The grade table marks through one procedure with the choice as its argument.
        if (frm == GradeTableKind &&
            (c.name == QLatin1String("OzVse") || c.name == QLatin1String("OdVse"))) {
            c.argument = c.name == QLatin1String("OzVse") ? A::True : A::False;
            c.name = QStringLiteral("OznacVse");
        }
        // A second F2 closes the query information instead of opening it again.
        if (c.name == QLatin1String("Dotazy") && queryInfoOpen)
            c.name = CloseQueryInfoCommand;
        return c;
    }
    return std::nullopt;
}

QStringList resultCommandMenuItems()
{
    QStringList items;
    for (const Row& row : table())
        items << QLatin1String(row.menuItem);
    return items;
}

QString menuItemForDisplayKey(const QString& toolbarKey)
{
    static const QHash<QString, QString> items = {
        {QStringLiteral("tlbZakl"), QStringLiteral("mnuZakl")},
        {QStringLiteral("tlbNorm"), QStringLiteral("mnuNorm")},
        {QStringLiteral("tlbChSloz"), QStringLiteral("mnuChSloz")},
    };
    return items.value(toolbarKey);
}

} // namespace app
