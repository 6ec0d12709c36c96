#pragma once

#include "db/ConnectionParams.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace clitest
{

// What one in-process run of brex-cli printed and returned.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
    // The output lines without the final empty one.
    QStringList outLines() const;
    // TSV output as rows of fields, the header first.
    QList<QStringList> table() const;
    // The rows under the header as column name -> value.
    QList<std::map<QString, QString>> records() const;
};

CliRun runCli(const std::optional<db::ConnectionParams>& server, const QStringList& arguments);

// A server holding both demonstration databases, made once per test program and backend
// with "demo create" and removed when the program ends.
db::ConnectionParams demoServer(db::Backend backend);

} // namespace clitest
