#pragma once

#include "data/ElementLists.h"

#include <QString>

class QCommandLineParser;

namespace cli
{

enum class OutputFormat { Tsv, Json };

// The options every command understands, before or after the command's words: where the
// databases are, which one, the language of the data texts and the output format.
struct GlobalOptions {
    QString dataFolder; // --data: the folder of the embedded databases
    QString server;     // --server host[:port]: a PostgreSQL server
    QString user;       // --user
    data::DatabaseKind database = data::DatabaseKind::Ferrous; // --db Z|NZ
    int jazyk = 0;                                             // --lang cs|sk|en|de
    OutputFormat format = OutputFormat::Tsv;                   // --format tsv|json

    // Teaches a parser the global options, with their descriptions for --help.
    static void addTo(QCommandLineParser& parser);
    // The global options of a parsed line; throws UsageError for a bad value or a pair that
    // does not go together.
    static GlobalOptions read(const QCommandLineParser& parser);
};

} // namespace cli
