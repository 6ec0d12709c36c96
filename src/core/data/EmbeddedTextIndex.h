#pragma once

#include <QString>

namespace db
{
class Connection;
}

namespace data
{

// A full-text table of the embedded store over one text column of the grades (vse), rowid =
// key_int, holding only the index: triggers keep it in step with every change of vse. Made all
// or nothing where it is missing, together with the index of grade keys through which the
// searches read the grades it names.
struct EmbeddedTextIndex {
    QString table;    // the full-text table
    QString column;   // the column of vse it indexes
    QString tokenize; // the tokenizer with its options, as SQL text
};

void ensureEmbeddedTextIndex(db::Connection& connection, const EmbeddedTextIndex& index);

} // namespace data
