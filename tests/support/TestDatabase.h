#pragma once

#include "db/Connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace db
{
// Test names and failure messages say which backend ran.
inline void PrintTo(Backend backend, std::ostream* os)
{
    *os << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}
} // namespace db

namespace testsupport
{

// A "server" of its own for one test: a temporary folder for SQLite, or a unique database
// name prefix on the throwaway PostgreSQL cluster that ./test starts. Everything it created
// is removed when it goes.
class ScratchServer
{
public:
    explicit ScratchServer(db::Backend backend);
    ~ScratchServer();

    // Empty when the backend can be used; otherwise why not.
    QString unavailableReason() const { return m_unavailable; }
    // Parameters of the server, without a database.
    db::ConnectionParams params() const { return m_params; }
    // Makes an empty database of that logical name (PostgreSQL: with citext) and connects.
    std::unique_ptr<db::Connection>
    createDatabase(const QString& logicalName = QStringLiteral("BREX32_Z"));
    std::unique_ptr<db::Connection>
    connect(const QString& logicalName = QStringLiteral("BREX32_Z")) const;
    void dropDatabase(const QString& logicalName);

private:
    db::ConnectionParams m_params;
    QString m_unavailable;
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_created;
};

// Base of every test that runs once per backend.
class BothBackends : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ScratchServer> server;
    std::unique_ptr<db::Connection> connection; // an empty BREX32_Z
};

std::string backendName(const ::testing::TestParamInfo<db::Backend>& info);

} // namespace testsupport

#define BREX_INSTANTIATE_BOTH_BACKENDS(Suite)                                                      \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                      \
                             ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),        \
                             ::testsupport::backendName)
