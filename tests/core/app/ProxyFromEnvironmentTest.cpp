#include "app/ProxyFromEnvironment.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

struct ValueCase {
    const char* value;
    bool found;
    const char* host;
    const char* port;
};

class ProxyValues : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ProxyValues, HostAndPortAreTakenFromTheValue)
{
    const auto found = app::parseProxyValue(QString::fromUtf8(GetParam().value));
    ASSERT_EQ(found.has_value(), GetParam().found);
    if (!found)
        return;
    EXPECT_EQ(found->host, QString::fromUtf8(GetParam().host));
    EXPECT_EQ(found->port, QString::fromUtf8(GetParam().port));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProxyValues,
    ::testing::Values(
        ValueCase{"http://proxy.example:3128/", true, "proxy.example", "3128"},
        ValueCase{"proxy.example:8080", true, "proxy.example", "8080"},
        ValueCase{"  ftp://b:21  ", true, "b", "21"},
        // The login in the value is never taken over.
        ValueCase{"http://anna:tajne@proxy.example:3128", true, "proxy.example", "3128"},
        ValueCase{"http://a@b:c@proxy.example:80/path", true, "proxy.example", "80"},
        ValueCase{"anna@firm.example:tajne@proxy.example:3128", true, "proxy.example", "3128"},
        ValueCase{"http://proxy.example:3128?via=a@b", true, "proxy.example", "3128"},
        ValueCase{"http://[::1]:8080/", true, "::1", "8080"},
        ValueCase{"[fe80::2]", true, "fe80::2", ""},
        ValueCase{"proxy.example", true, "proxy.example", ""},
        ValueCase{"http://proxy.example:/", true, "proxy.example", ""},
        ValueCase{"http://proxy.example:http", true, "proxy.example", ""},
        ValueCase{"http://proxy.example:99999", true, "proxy.example", ""},
        ValueCase{"http://[::1]", true, "::1", ""},
        ValueCase{"socks5h://10.0.0.1:1080", true, "10.0.0.1", "1080"},
        ValueCase{"", false, "", ""}, ValueCase{"http://", false, "", ""},
        ValueCase{"http://:3128", false, "", ""}, ValueCase{"[::1", false, "", ""}));

QProcessEnvironment environmentWith(const QList<std::pair<const char*, const char*>>& values)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : values)
        environment.insert(QLatin1String(name), QString::fromUtf8(value));
    return environment;
}

TEST(ProxyFromEnvironment, FtpProxyComesFirstAndLowerCaseWins)
{
    struct Case {
        QList<std::pair<const char*, const char*>> variables;
        const char* host; // "" for none
    };
    const QList<Case> cases = {
        {{}, ""},
        {{{"http_proxy", "http://a:80"}, {"ftp_proxy", "http://b:21"}}, "b"},
        {{{"HTTP_PROXY", "http://a:80"}, {"https_proxy", "http://c:443"}}, "a"},
        {{{"https_proxy", "http://c:443"}}, "c"},
        {{{"HTTPS_PROXY", "http://d:443"}}, "d"},
        {{{"FTP_PROXY", "http://upper:21"}, {"ftp_proxy", "http://lower:21"}}, "lower"},
        {{{"ftp_proxy", " "}, {"http_proxy", "http://a:80"}}, "a"},
        {{{"no_proxy", "localhost"}}, ""},
    };
    for (const Case& c : cases) {
        const auto found = app::proxyFromEnvironment(environmentWith(c.variables));
        if (QByteArray(c.host).isEmpty()) {
            EXPECT_FALSE(found.has_value()) << c.variables.size();
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.host;
        EXPECT_EQ(found->host, QString::fromUtf8(c.host));
    }
}

TEST(ProxyFromEnvironment, OnlyEmptyFieldsTakeTheSystemProxy)
{
    // An HTTP proxy a on port 80 and an FTP proxy b on port 21: the FTP one fills the fields.
    const auto system = app::proxyFromEnvironment(
        environmentWith({{"http_proxy", "http://a:80/"}, {"ftp_proxy", "http://b:21/"}}));
    struct Case {
        app::ProxyFields stored;
        app::ProxyFields shown;
    };
    const QList<Case> cases = {
        {{QString(), QString()}, {QStringLiteral("b"), QStringLiteral("21")}},
        {{QStringLiteral("mine"), QString()}, {QStringLiteral("mine"), QStringLiteral("21")}},
        {{QString(), QStringLiteral("3128")}, {QStringLiteral("b"), QStringLiteral("3128")}},
        {{QStringLiteral("mine"), QStringLiteral("3128")},
         {QStringLiteral("mine"), QStringLiteral("3128")}},
    };
    for (const Case& c : cases) {
        const app::ProxyFields shown = app::withSystemProxy(c.stored, system);
        EXPECT_EQ(shown.address, c.shown.address);
        EXPECT_EQ(shown.port, c.shown.port);
    }
    const app::ProxyFields untouched = app::withSystemProxy({}, std::nullopt);
    EXPECT_TRUE(untouched.address.isEmpty());
    EXPECT_TRUE(untouched.port.isEmpty());
}

} // namespace
