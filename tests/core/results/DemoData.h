#pragma once

// The demonstration databases for the tests of the result windows, built once per backend and
// kept for the whole test run: every test that opens a window on them must leave them as it
// found them, which is what closing a window promises.

#include "data/SystemSchema.h"
#include "demo/DemoBuilder.h"
#include "support/TestDatabase.h"
#include "support/TinyJpeg.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <memory>

namespace resultstest
{

// The diagrams do not matter to result windows: every picture is the same small one.
class PlainDiagrams : public demo::DiagramRenderer
{
public:
    QByteArray renderJpeg(const demo::DiagramRequest&) override { return testsupport::tinyJpeg(); }
};

class DemoServer
{
public:
    explicit DemoServer(db::Backend backend)
        : m_server(std::make_unique<testsupport::ScratchServer>(backend))
    {
        if (!m_server->unavailableReason().isEmpty())
            return;
        PlainDiagrams diagrams;
        demo::DemoOptions options;
        options.factsFolder = QFileInfo(QStringLiteral(__FILE__))
                                  .dir()
                                  .filePath(QStringLiteral("../../../resources/demo"));
        options.renderer = &diagrams;
        options.replace = true;
        demo::DemoBuilder(m_server->params(), options).build();
        for (const char* name : {"BREX32_Z", "BREX32_NZ"})
            data::schema::ensureMarksTable(*connect(QString::fromLatin1(name)));
        m_built = true;
    }
    ~DemoServer()
    {
        if (m_built)
            for (const char* name : {"BREX32_Z", "BREX32_NZ"})
                m_server->dropDatabase(QString::fromLatin1(name));
    }

    QString unavailableReason() const { return m_server->unavailableReason(); }
    db::ConnectionParams params() const { return m_server->params(); }
    std::unique_ptr<db::Connection> connect(const QString& database) const
    {
        return m_server->connect(database);
    }

private:
    std::unique_ptr<testsupport::ScratchServer> m_server;
    bool m_built = false;
};

// Drops the demonstration databases once every test has run, while the database client
// libraries are still usable (static destructors at exit come too late for them).
class DemoServers : public ::testing::Environment
{
public:
    std::map<db::Backend, std::unique_ptr<DemoServer>> servers;
    void TearDown() override { servers.clear(); }
};

// The demonstration databases on a backend; made at the first call.
inline DemoServer& demoServer(db::Backend backend)
{
    // Owned by the test framework, which tears it down after the last test.
    static DemoServers* environment =
        static_cast<DemoServers*>(::testing::AddGlobalTestEnvironment(new DemoServers));
    auto& server = environment->servers[backend];
    if (!server)
        server = std::make_unique<DemoServer>(backend);
    return *server;
}

} // namespace resultstest
