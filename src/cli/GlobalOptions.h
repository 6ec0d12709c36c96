#pragma once

#include "data/ElementLists.h"

#include <QString>

namespace cli
{

class ArgumentList;

enum class OutputFormat { Tsv, Json };

// The options every command understands: where the databases are, which one, the language of
// the data texts and the output format.
struct GlobalOptions {
    QString dataFolder; // --data: the folder of the embedded databases
    QString server;     // --server host[:port]: a PostgreSQL server
    QString user;       // --user
    data::DatabaseKind database = data::DatabaseKind::Ferrous; // --db Z|NZ
    int jazyk = 0;                                             // --lang cs|sk|en|de
    OutputFormat format = OutputFormat::Tsv;                   // --format tsv|json

    // Takes the global options out of the arguments; throws UsageError for a bad value.
    static GlobalOptions take(ArgumentList& arguments);
};

} // namespace cli
