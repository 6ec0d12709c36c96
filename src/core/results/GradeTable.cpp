/*
 * Sets up the grade table window on top of the command set. open builds a view of the chosen
 * countries' grades, counts each country's grades into the positions file, and only then hands the
 * view's statement to CommandSet::open. The positions file and every working object are named by
 * the workstation and CisSoub, so each window has its own, and dropOwnObjects removes them again.
 * updateRowButtons enables row buttons from the database kind, the current country and the
 * registered hand-over targets.
 */
#include "results/GradeTable.h"

#include "app/TextTable.h"
#include "data/GradeQueries.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/ResultStatement.h"
#include "results/SearchCountries.h"

#include <QDir>

namespace results
{
namespace
{

// Making the base table of many countries takes long on a large database.
constexpr int BuildTimeoutSeconds = 200;

} // namespace

// The positions file lives in the temp folder as pozice<CisSoub>.tbl.
GradeTable::GradeTable(WindowContext context, GradeTableCountries countries, QObject* parent)
    : CommandSet(std::move(context), parent), m_countries(std::move(countries)),
      m_positions(
          QDir(this->context().tempFolder).filePath(QStringLiteral("pozice%1.tbl").arg(CisSoub())))
{
}

GradeTable::~GradeTable()
{
    unload();
}

QString GradeTable::tableName() const
{
    return data::workingName(QStringLiteral("prz"), context().workstation, CisSoub());
}

QString GradeTable::viewName() const
{
    return data::workingName(QStringLiteral("vse"), context().workstation, CisSoub());
}

bool GradeTable::open()
{
    QString base;
    try {
        // Any failure while building or counting is reported, and open returns false without
        // loading.
        base = BuildWorkingTable();
        QList<QPair<QString, int>> counts;
        const QStringList codes =
            m_countries.isAll() ? countriesOfDatabase(connection()) : m_countries.codesInRowOrder();
        for (const QString& code : codes)
            counts.append({code, CountGrades(connection(), code)});
        m_positions.write(countryStarts(counts));
    } catch (const std::exception& error) {
        reportFailure(error);
        return false;
    }
    return CommandSet::open(base);
}

QString GradeTable::BuildWorkingTable()
{
    db::Connection& c = connection();
    const db::Dialect& dialect = c.dialect();
    c.setStatementTimeout(BuildTimeoutSeconds);
    // A view, so nothing is copied: the grid reads it in the order of the index of country and
    // key, and the first screen comes at once however many grades the countries have.
    const bool all = m_countries.isAll();
    // Both cases create a view, and only its name differs: vse… for all countries and prz… for
    // chosen ones.
    const QString name = all ? viewName() : tableName();
    const QString select =
        data::gradeTableView(c.backend(), m_countries.kind(), context().jazykData,
                             all ? QString() : data::countryList(m_countries.codes()));
    // A plain table of that name is dropped first and then any view, so CREATE VIEW finds the name
    // free.
    if (db::Catalog(c).tableExists(name))
        c.execute(dialect.dropObjectCascade(false, name)); // left by an older program
    c.execute(dialect.dropObjectCascade(true, name));
    c.execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, select));
    return statementOfTable(name);
}

int GradeTable::CountGrades(db::Connection& connection, const QString& code)
{
    // The code is trimmed before the lookup. With no row, the null result reads as 0.
    return connection
        .scalar(QStringLiteral("SELECT pocet FROM pocet WHERE zeme = ?"), {code.trimmed()})
        .toInt();
}

QString GradeTable::caption() const
{
    return m_countries.codesText() + QStringLiteral(" (") + app::txt(113) + QLatin1Char(')');
}

QString GradeTable::countryText() const
{
    return results::countryText(m_countries.codes());
}

QStringList GradeTable::hiddenButtons() const
{
    return QStringLiteral("tlbOzVse,tlbOdVse,tlbSetr,tlbZaklTab,tlbNajdi,tlbOprava,tlbKon,sep15,"
                          "sep16")
        .split(QLatin1Char(','));
}

std::optional<int> GradeTable::baseTableCountryStart(const QString& country) const
{
    return m_positions.firstRowOf(country);
}

void GradeTable::updateRowButtons()
{
    const bool ferrous = m_countries.kind() == data::DatabaseKind::Ferrous;
    // Mechanical properties exist for Czech steels only.
    const bool czech = currentValue(QStringLiteral("zeme"))
                           .toString()
                           .trimmed()
                           .compare(QLatin1String("CZE"), Qt::CaseInsensitive) == 0;
    toolbarState().setVisible(QStringLiteral("tlbMV"), ferrous);
    // tlbMV needs a ferrous database, a current row of country CZE and a registered opener for
    // mechanical properties.
    toolbarState().setEnabled(QStringLiteral("tlbMV"),
                              ferrous && czech &&
                                  offersHandOver(HandOverTarget::MechanicalProperties));
    toolbarState().setEnabled(QStringLiteral("tlbEkvChS"),
                              ferrous && offersHandOver(HandOverTarget::EquivalentsByComposition));
    toolbarState().setEnabled(QStringLiteral("tlbEkvZP"),
                              offersHandOver(HandOverTarget::EquivalentsBySimilarity));
}

void GradeTable::dropOwnObjects()
{
    // Removes the positions file, then the print view, the tisk table, the prz view and table, and
    // the vse view.
    m_positions.remove();
    const db::Dialect& dialect = connection().dialect();
    tryStatement(
        dialect.dropObjectCascade(true, data::printViewName(context().workstation, CisSoub())));
    tryStatement(dialect.dropObjectCascade(
        false, data::workingName(QStringLiteral("tisk"), context().workstation, CisSoub())));
    tryStatement(dialect.dropObjectCascade(true, tableName()));
    tryStatement(dialect.dropObjectCascade(false, tableName())); // left by an older program
    tryStatement(dialect.dropObjectCascade(true, viewName()));
}

} // namespace results
