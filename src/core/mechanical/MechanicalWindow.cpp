/*
 * Drives the mechanical-properties window over a working object whose name is built from `practm`,
 * the workstation and CisSoub(). openFromMarks copies the handed-over marked grades into a table,
 * while openBrowse and chooseType rebuild a view filtered by material type. Each path creates its
 * object through createGradeList, which retries once after dropping a leftover, and then opens the
 * list with listStatement. dropGradeList also serves as the window's dropWorkingTables.
 */
#include "mechanical/MechanicalWindow.h"

#include "data/Marks.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "mechanical/MaterialTypes.h"

namespace mechanical
{
namespace
{

results::GradeTableCountries czechGrades()
{
    // The Czech grades are chosen by the position of CZE among the menu codes of the ferrous
    // database.
    const QStringList codes = results::GradeTableCountries::menuCodes(data::DatabaseKind::Ferrous);
    return results::GradeTableCountries::ofItems(
        data::DatabaseKind::Ferrous, {static_cast<int>(codes.indexOf(QStringLiteral("CZE")))});
}

// openFromMarks copies only these columns, whereas the browse view selects every column of practm.
const QString ListColumns = QStringLiteral(
    "practm.zeme,practm.norma,practm.norma_hl,practm.znacka,practm.znac,practm.key_int,"
    "practm.popis,practm.diag,practm.tepvl,practm.druh");

} // namespace

MechanicalWindow::MechanicalWindow(results::WindowContext context, Mode mode, QObject* parent)
    : WorkingTableWindow(std::move(context), app::WindowKind::MechanicalProperties, czechGrades(),
                         AllRowsComposition::NotOffered, parent),
      m_mode(mode),
      m_table(data::workingName(QStringLiteral("practm"), this->context().workstation, CisSoub()))
{
    setDisplayMode(results::DisplayMode::Basic);
}

MechanicalWindow::~MechanicalWindow()
{
    unload();
}

QString MechanicalWindow::listStatement() const
{
    // Both modes list by country, then by key, whichever kind of object m_table is.
    return QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" ORDER BY zeme,key_int");
}

void MechanicalWindow::createGradeList(const QString& statement)
{
    try {
        // A first failure is taken as a leftover object of the same name; a second failure
        // propagates to the caller's handler.
        connection().execute(statement);
    } catch (const db::DbError&) {
        dropGradeList();
        connection().execute(statement);
    }
}

void MechanicalWindow::dropGradeList()
{
    try {
        // Passes whether the window is in browse mode, where the object is a view rather than a
        // table.
        connection().execute(
            connection().dialect().dropObjectCascade(m_mode == Mode::Browse, m_table));
    } catch (const db::DbError&) {
        // Nothing of that name was there.
    }
}

MechanicalWindow::Outcome MechanicalWindow::openFromMarks(const results::HandOver& marks)
{
    try {
        // Yields SQL text selecting the keys marked in the caller's shown table, which is pasted
        // into the IN clause below.
        const QString marked =
            data::BuildMarkedTable(marks.tableShown + QStringLiteral(".key_int"),
                                   {marks.workstation, marks.window, marks.tableShown}, true);
        createGradeList(connection().dialect().createTableAs(
            m_table, QStringLiteral("SELECT ") + ListColumns +
                         QStringLiteral(" FROM practm WHERE practm.key_int IN (") + marked +
                         QStringLiteral(") ORDER BY practm.zeme,practm.key_int")));
        // An empty copy means none of the marked grades is in practm; the table is dropped so no
        // working object is left behind.
        if (!connection()
                 .scalar(QStringLiteral("SELECT key_int FROM ") + m_table +
                         QStringLiteral(" LIMIT 1"))
                 .isValid()) {
            dropGradeList();
            return Outcome::NoProperties;
        }
    } catch (const db::DbError& error) {
        reportFailure(error);
        return Outcome::Failed;
    }
    return open(listStatement()) ? Outcome::Opened : Outcome::Failed;
}

MechanicalWindow::Outcome MechanicalWindow::openBrowse()
{
    try {
        // With no row in practm at all there is nothing to browse.
        if (!connection().scalar(QStringLiteral("SELECT key_int FROM practm LIMIT 1")).isValid())
            return Outcome::NoCountryData;
    } catch (const db::DbError& error) {
        reportFailure(error);
        return Outcome::Failed;
    }
    // Choosing the root builds the view over all of practm; success is judged by whether the list
    // then has rows.
    chooseType(QString());
    return rows() ? Outcome::Opened : Outcome::Failed;
}

bool MechanicalWindow::chooseType(const QString& code)
{
    // A marked-grade window keeps its copied table, so choosing a type does nothing there.
    if (m_mode != Mode::Browse)
        return false;
    const QString condition = typeCondition(code);
    bool found = true;
    try {
        // An open list is released first: the shown result is forgotten and its history objects
        // are dropped, with failures thrown, before the view itself is dropped.
        if (rows()) {
            forgetShownResult();
            dropHistoryObjects(m_table, DropFailure::Thrown);
        }
        dropGradeList();
        // The root needs no probe; otherwise one matching row proves that the type has grades.
        found =
            condition.isEmpty() || connection()
                                       .scalar(QStringLiteral("SELECT key_int FROM practm WHERE ") +
                                               condition + QStringLiteral(" LIMIT 1"))
                                       .isValid();
        // A type without grades falls back to all of practm, so the choice never empties the list.
        const QString select =
            QStringLiteral("SELECT * FROM practm") +
            (found && !condition.isEmpty() ? QStringLiteral(" WHERE ") + condition : QString());
        createGradeList(QStringLiteral("CREATE VIEW %1 AS %2").arg(m_table, select));
        // On fallback the code and path are cleared, so they describe the list actually shown.
        m_typeCode = found ? code.trimmed() : QString();
        m_typePath = found ? typePath(connection(), context().jazykData, m_typeCode) : QString();
    } catch (const db::DbError& error) {
        reportFailure(error);
        return false;
    }
    open(listStatement(), EmptyBase::Silent);
    // Emitted only after a successful rebuild; a database error returns above without it.
    emit conditionsChanged();
    return found;
}

QStringList MechanicalWindow::hiddenButtons() const
{
    return {QStringLiteral("tlbZob"),   QStringLiteral("tlbTiskSes"), QStringLiteral("tlbOzVse"),
            QStringLiteral("tlbOdVse"), QStringLiteral("tlbSetr"),    QStringLiteral("tlbZaklTab"),
            QStringLiteral("tlbNajdi"), QStringLiteral("tlbOprava"),  QStringLiteral("tlbMV"),
            QStringLiteral("tlbKon")};
}

void MechanicalWindow::updateRowButtons()
{
    // tlbMV stays disabled whatever the state, while the two equivalent-search buttons follow
    // offersHandOver for their targets.
    toolbarState().setEnabled(QStringLiteral("tlbMV"), false);
    toolbarState().setEnabled(QStringLiteral("tlbEkvZP"),
                              offersHandOver(results::HandOverTarget::EquivalentsBySimilarity));
    toolbarState().setEnabled(QStringLiteral("tlbEkvChS"),
                              offersHandOver(results::HandOverTarget::EquivalentsByComposition));
}

void MechanicalWindow::dropWorkingTables()
{
    dropGradeList();
}

} // namespace mechanical
