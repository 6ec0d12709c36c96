/*
 * Lists each country of the chosen database's country menu with its code, its name taken from the
 * menu text, the kinds of standard stored for it in table zeme and its grade count from table
 * pocet. Both tables are read first into hashes keyed by the upper-cased country code. The rows
 * then follow the menu, so a country missing from either table still gets a row, with empty kinds
 * and a count of 0.
 */
#include "CountriesCommand.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "TablePrinter.h"
#include "app/CountryMenu.h"
#include "app/TextTable.h"

#include <QHash>

namespace cli
{
namespace
{

// "CZE - Česká a Slovenská republika" -> "Česká a Slovenská republika".
QString nameOf(const QString& countryText, const QString& code)
{
    const QString prefix = code + QStringLiteral(" - ");
    // A text without the "CODE - " prefix comes back whole, only trimmed.
    return countryText.startsWith(prefix) ? countryText.mid(prefix.size()).trimmed()
                                          : countryText.trimmed();
}

} // namespace

int CountriesCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    arguments.expectAtMost(0);
    auto connection = context.openDatabase();
    QHash<QString, QStringList> kinds;
    QHash<QString, int> counts;
    try {
        // ORDER BY zeme, druh lists each country's kinds in sorted order; null or blank druh
        // values are skipped so the joined list has no empty entries.
        for (const auto& row :
             connection->rows(QStringLiteral("SELECT zeme, druh FROM zeme ORDER BY zeme, druh")))
            if (!row[1].isNull() && !row[1].toString().trimmed().isEmpty())
                kinds[row[0].toString().toUpper()] << row[1].toString().trimmed();
        for (const auto& row : connection->rows(QStringLiteral("SELECT zeme, pocet FROM pocet")))
            counts.insert(row[0].toString().toUpper(), row[1].toInt());
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    }

    const bool ferrous = context.options().database == data::DatabaseKind::Ferrous;
    const app::TextTable& texts = app::TextTable::instance();
    TablePrinter printer(context.out(), context.options().format,
                         {QStringLiteral("zeme"), QStringLiteral("nazev"), QStringLiteral("druh"),
                          QStringLiteral("pocet")});
    const QList<int> menu = app::countryMenuTexts(ferrous);
    for (int i = 1; i < menu.size(); ++i) { // item 0 is "all countries"
        const QString text = texts.text(menu[i], context.options().jazyk);
        const QString code = app::countryCode(text);
        printer.row({code, nameOf(text, code), kinds.value(code).join(QStringLiteral(", ")),
                     counts.value(code)});
    }
    printer.finish();
    return 0;
}

} // namespace cli
