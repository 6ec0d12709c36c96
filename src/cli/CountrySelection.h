#pragma once

#include "data/ElementLists.h"

#include <QCommandLineOption>
#include <QStringList>

class QCommandLineParser;

namespace cli
{

// The countries of --countries: "all" or codes joined by commas ("CZE,DEU"), checked against
// the countries of the database and put in the database's order.
struct CountrySelection {
    bool all = true;
    QStringList codes; // empty for all

    // The option, described for --help.
    static QCommandLineOption option();
    // The --countries of a parsed line; all countries when it is missing. Throws UsageError
    // for a code the database does not know.
    static CountrySelection read(const QCommandLineParser& parser, data::DatabaseKind kind);
};

} // namespace cli
