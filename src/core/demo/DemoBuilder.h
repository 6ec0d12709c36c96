#pragma once

#include "data/ElementLists.h"
#include "db/ConnectionParams.h"
#include "demo/DiagramRenderer.h"

#include <functional>
#include <stdexcept>

namespace demo
{

// The databases to be built exist and were not to be replaced.
class BuildRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct DemoOptions {
    QString factsFolder;                          // holds ferrous/, nonferrous/ and czech/
    bool replace = false;                         // replace databases that exist
    DiagramRenderer* renderer = nullptr;          // required: the demo carries its diagram pictures
    std::function<void(const QString&)> progress; // one line per step; may be empty
};

struct BuiltDatabase {
    QString name;
    int grades = 0;
    int compositions = 0;
};

// Builds the two demonstration databases, BREX32_Z and BREX32_NZ, from the fact files: real
// grades of the standards with their compositions, and for Czech steels their mechanical
// properties, heat treatment, usage, material types and illustrative diagrams. Each database
// is built aside and put in place only when complete, and carries the demonstration note.
class DemoBuilder
{
public:
    DemoBuilder(db::ConnectionParams server, DemoOptions options);

    // Throws BuildRefused when a database exists and replace is off (nothing is changed then),
    // std::runtime_error for unreadable facts and db::DbError for the server's errors.
    std::vector<BuiltDatabase> build();

private:
    BuiltDatabase buildDatabase(data::DatabaseKind kind);
    void say(const QString& line) const;

    db::ConnectionParams m_server;
    DemoOptions m_options;
};

} // namespace demo
