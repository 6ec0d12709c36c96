#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Values a user or a file may type that break code which builds text for a server, a file or a
// screen carelessly: quotes, wildcards, comment and statement ends, characters outside the
// basic plane and text of unusual length. Every test of an entry point takes them from here, so
// a case added once is tried everywhere.
namespace testsupport
{

struct HostileString {
    const char* name; // what the case is, for failure messages
    QString value;
};

const std::vector<HostileString>& hostileStrings();

// The statement with its quoted literals replaced by ? and its numbers by #: two statements
// that differ only in the values they carry mask to the same text.
QString maskLiterals(const QString& statement);

// A masked grade search without the terms that only choose an index for its condition.
QString withoutIndexTerms(const QString& masked);

} // namespace testsupport
