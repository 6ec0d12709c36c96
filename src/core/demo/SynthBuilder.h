#pragma once

#include "data/ElementLists.h"
#include "db/ConnectionParams.h"

#include <functional>

namespace demo
{

struct SynthOptions {
    QString factsFolder; // the demonstration facts the grades are made from
    data::DatabaseKind kind = data::DatabaseKind::Ferrous;
    qint64 grades = 1000;
    quint64 seed = 1;
    bool replace = false;
    std::function<void(const QString&)> progress; // may be empty
};

struct SynthSummary {
    QString name;
    qint64 grades = 0;
    qint64 compositions = 0;
    qint64 gradesWithProperties = 0;
    double seconds = 0;
};

// Builds a database of the demonstration schema with any number of generated grades over all
// countries of the database kind, for scale tests and benchmarks. Its note says that the data
// are synthetic.
class SynthBuilder
{
public:
    SynthBuilder(db::ConnectionParams server, SynthOptions options);
    // Throws BuildRefused when the database exists and replace is off.
    SynthSummary build();

private:
    db::ConnectionParams m_server;
    SynthOptions m_options;
};

} // namespace demo
