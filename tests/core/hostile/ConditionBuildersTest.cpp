// Every condition the core builds from typed text, fed the hostile strings on both backends:
// the statement runs without a server error, and it has the shape the statement of a harmless
// value has, so a value can never change what a statement does (only its literals differ).

#include "data/DataSchema.h"
#include "data/GradeQueries.h"
#include "data/SystemSchema.h"
#include "demo/GradeWriter.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntry.h"
#include "mechanical/MaterialTypes.h"
#include "results/SearchFields.h"

#include "support/HostileStrings.h"
#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <functional>
#include <set>

namespace
{

using testsupport::hostileStrings;
using testsupport::maskLiterals;

// A value that is nothing special.
const QString Harmless = QStringLiteral("Abc1");

// The grades hold the hostile strings themselves as designations (without surrounding blanks,
// as the data never has them and a typed value loses them), so a search for one can be asked
// to find its own grade.
class ConditionBuildersTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        data::createDataTables(*connection, data::DatabaseKind::Ferrous);
        data::createDataIndexes(*connection, data::DatabaseKind::Ferrous);
        data::schema::ensureGradesWithComposition(*connection, data::DatabaseKind::Ferrous);
        demo::GradeWriter grades(*connection, data::DatabaseKind::Ferrous);
        int key = 0;
        for (const auto& hostile : hostileStrings()) {
            ++key;
            if (storable(hostile.value))
                grades.add({key, QStringLiteral("CZE"), QStringLiteral("ČSN"),
                            QStringLiteral("41 1373"), hostile.value.trimmed(), QString(),
                            QStringLiteral("KO"), 0, QString()});
        }
        grades.add({HarmlessKey, QStringLiteral("DEU"), QStringLiteral("DIN"),
                    QStringLiteral("17440"), Harmless, QString(), QStringLiteral("AS"), 0,
                    QString()});
        grades.finish();
        connection->setStatementObserver([this](const QString& sql) { m_sent << sql; });
    }

    void TearDown() override
    {
        if (connection)
            connection->setStatementObserver({});
        BothBackends::TearDown();
    }

    // A text column of PostgreSQL holds no NUL and no lone surrogate, and a blank designation
    // is no grade.
    static bool storable(const QString& value)
    {
        if (value.trimmed().isEmpty())
            return false;
        for (const QChar c : value)
            if (c.isNull() || c.isSurrogate())
                return false;
        return true;
    }

    // The keys the statement selects; it must run, and it must be the statement sent.
    std::set<int> run(const QString& statement)
    {
        m_sent.clear();
        std::set<int> keys;
        try {
            auto result = connection->openResult(statement);
            const int column = result->columnIndex(QStringLiteral("key_int"));
            for (int r = 0; r < result->rowCount(); ++r)
                keys.insert(result->value(r, column).toInt());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "server error: " << e.what() << "\n"
                          << statement.left(400).toStdString();
        }
        EXPECT_TRUE(m_sent.contains(statement)) << "the statement went to the server changed";
        return keys;
    }

    // Runs the statement made of each hostile string and compares its shape with the
    // statement of the harmless value. An empty condition stands for "nothing was typed", which
    // the windows answer with their own message.
    void tryEvery(const char* builder, const std::function<QString(const QString&)>& condition,
                  const std::function<QString(const QString&)>& statementOf,
                  const std::function<void(const char*, const QString&, const std::set<int>&)>&
                      alsoCheck = {},
                  const QString& harmlessValue = Harmless)
    {
        const QString harmless = condition(harmlessValue);
        ASSERT_FALSE(harmless.isEmpty()) << builder;
        const QString shape = testsupport::withoutIndexTerms(maskLiterals(statementOf(harmless)));
        for (const auto& hostile : hostileStrings()) {
            SCOPED_TRACE(std::string(builder) + ": " + hostile.name);
            const QString made = condition(hostile.value);
            if (made.isEmpty())
                continue;
            EXPECT_EQ(maskLiterals(made), maskLiterals(harmless));
            const QString statement = statementOf(made);
            const QString masked = maskLiterals(statement);
            EXPECT_EQ(testsupport::withoutIndexTerms(masked), shape);
            // Outside its literals a statement never ends or starts a comment.
            for (const char* mark : {";", "--", "/*"})
                EXPECT_FALSE(masked.contains(QLatin1String(mark))) << mark;
            const std::set<int> keys = run(statement);
            if (alsoCheck)
                alsoCheck(hostile.name, hostile.value, keys);
        }
    }

    QString gradeSearch(const QString& criterion) const
    {
        return data::gradeSearchQuery(connection->backend(), QString(), QString(), criterion);
    }

    int keyOf(const char* name) const
    {
        int key = 0;
        for (const auto& hostile : hostileStrings()) {
            ++key;
            if (std::string(hostile.name) == name)
                return key;
        }
        return -1;
    }

    static constexpr int HarmlessKey = 1000;
    QStringList m_sent;
};

TEST_P(ConditionBuildersTest, DesignationFindsItsOwnGradeAndNothingChangesTheStatement)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    const auto statementOf = [this](const QString& c) { return gradeSearch(c); };
    tryEvery(
        "designation", [](const QString& v) { return data::designationCondition(v); }, statementOf,
        [this](const char* name, const QString& value, const std::set<int>& keys) {
            if (storable(value)) {
                EXPECT_TRUE(keys.count(keyOf(name))) << "its own grade was not found";
            }
            // Only the asterisk is a wildcard: no other hostile string finds everything.
            if (!value.contains(QLatin1Char('*'))) {
                EXPECT_FALSE(keys.count(HarmlessKey));
            }
        });
    // The same with the Spanish series dropping their dots.
    tryEvery(
        "designation without dots",
        [](const QString& v) { return data::designationCondition(v, data::SpanishDots::Dropped); },
        statementOf);
}

TEST_P(ConditionBuildersTest, StandardKindAndNumber)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    const auto statementOf = [this](const QString& c) { return gradeSearch(c); };
    tryEvery(
        "standard kind",
        [](const QString& v) { return data::standardCondition(v, QStringLiteral("17440")); },
        statementOf);
    tryEvery(
        "standard number",
        [](const QString& v) { return data::standardCondition(QStringLiteral("DIN"), v); },
        statementOf);
    tryEvery(
        "standard kind alone",
        [](const QString& v) { return data::standardCondition(v, QString()); }, statementOf);
    tryEvery(
        "standard number alone",
        [](const QString& v) { return data::standardCondition(QString(), v); }, statementOf);
}

TEST_P(ConditionBuildersTest, CountryCodes)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    const QString criterion = data::designationCondition(Harmless);
    tryEvery(
        "country condition",
        [](const QString& v) {
            return data::countryCondition({QStringLiteral("CZE"), v});
        },
        [&](const QString& c) {
            return data::gradeSearchQuery(connection->backend(), QString(), c, criterion);
        });
    tryEvery(
        "country list",
        [](const QString& v) {
            return data::countryList({QStringLiteral("CZE"), v});
        },
        [&](const QString& c) { return QStringLiteral("SELECT key_int FROM vse WHERE ") + c; });
}

TEST_P(ConditionBuildersTest, FindAndFilterFields)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    // The find and the filter of a result window both ask this of the table they show.
    const auto statementOf = [](const QString& c) {
        return QStringLiteral("SELECT zeme,key_int FROM vse WHERE (%1)").arg(c);
    };
    using results::SearchFields;
    tryEvery(
        "find kind",
        [](const QString& v) {
            return results::conditionOfFields(SearchFields{v, {}, {}});
        },
        statementOf);
    tryEvery(
        "find number",
        [](const QString& v) {
            return results::conditionOfFields(SearchFields{{}, v, {}});
        },
        statementOf);
    tryEvery(
        "find designation",
        [](const QString& v) {
            return results::conditionOfFields(SearchFields{{}, {}, v});
        },
        statementOf);
    tryEvery(
        "find all three",
        [](const QString& v) {
            return results::conditionOfFields(SearchFields{v, v, v});
        },
        statementOf);
}

TEST_P(ConditionBuildersTest, CompositionLimitsOfEquivalentsAndFilters)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    const auto limits = [](const QString& minimum, const QString& maximum) {
        equivalents::CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
        entry.setLimit(0, equivalents::LimitColumn::Minimum, minimum);
        entry.setLimit(0, equivalents::LimitColumn::Maximum, maximum);
        return equivalents::compositionCondition(entry);
    };
    const auto statementOf = [](const QString& c) {
        return QStringLiteral("SELECT key_int FROM vsewithchs WHERE ") + c;
    };
    const QString number = QStringLiteral("0,5");
    tryEvery(
        "minimum and maximum", [&](const QString& v) { return limits(v, v); }, statementOf, {},
        number);
    tryEvery(
        "minimum", [&](const QString& v) { return limits(v, QString()); }, statementOf, {}, number);
    tryEvery(
        "maximum", [&](const QString& v) { return limits(QString(), v); }, statementOf, {}, number);
}

TEST_P(ConditionBuildersTest, MechanicalMaterialTypes)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    tryEvery(
        "material type", [](const QString& v) { return mechanical::typeCondition(v); },
        [](const QString& c) { return QStringLiteral("SELECT key_int FROM practm WHERE ") + c; });
}

BREX_INSTANTIATE_BOTH_BACKENDS(ConditionBuildersTest);

} // namespace
