/*
 * Times the properties window against the database's own shell, and returns each result as a
 * Figure built from a label, the measured seconds, the shell's seconds, a target text and whether
 * the target is met. For five grades spread over practm, it times readBasicPage and compares it
 * with the summed shell timings of the statements that basicPageStatements rebuilds for the same
 * grade. It then opens a fresh browse window per run and times two steps, each ending with a read
 * of the first screen: opening it, and choosing the type that largestType finds on most grades.
 */
#include "MechanicalBench.h"

#include "db/Connection.h"
#include "db/SqlText.h"
#include "mechanical/GradePages.h"
#include "mechanical/MaterialTypes.h"
#include "mechanical/MechanicalWindow.h"

#include <QHash>

#include <algorithm>

namespace bench
{
namespace
{

// The statements the basic page of a grade sends, with its values written in.
QStringList basicPageStatements(const mechanical::PropertyGrade& grade)
{
    // The list holds up to three statements in a fixed order: the pouziti lookup only when popis
    // is not empty, the druh lookup only when the grade has type codes, and the mechstrom tree
    // query always.
    QStringList statements;
    if (!grade.popis.isEmpty())
        statements << QStringLiteral("SELECT popis FROM pouziti WHERE nazev=") +
                          sql::quoteLiteral(grade.popis.trimmed());
    // Collects each quoted code once across all of the grade's type codes, so a code that appears
    // in the codePath of two codes is listed in the IN clause only once.
    QStringList quoted;
    for (const QString& code : mechanical::typeCodesOf(grade.druh))
        for (const QString& c : mechanical::codePath(code))
            if (!quoted.contains(sql::quoteLiteral(c)))
                quoted << sql::quoteLiteral(c);
    // With no codes the druh statement is left out rather than sent with an empty IN () list.
    if (!quoted.isEmpty())
        statements << QStringLiteral("SELECT skupina,nazev FROM druh WHERE skupina IN (%1)")
                          .arg(quoted.join(QLatin1Char(',')));
    statements << QStringLiteral(
                      "SELECT DISTINCT t.x289,n0.vyrobek,t.x290,n1.provedeni,t.x288,n2.stav,"
                      "t.x292,n3.rozmer,t.x291,n4.povrch FROM mechstrom t LEFT OUTER JOIN cskvyro "
                      "n0 ON t.x289=n0.cislo LEFT OUTER JOIN cskprov n1 ON t.x290=n1.cislo LEFT "
                      "OUTER JOIN cskstav n2 ON t.x288=n2.ozn LEFT OUTER JOIN rozmer n3 ON "
                      "t.x292=n3.x292 LEFT OUTER JOIN cskpovr n4 ON t.x291=n4.cislo WHERE "
                      "t.key_int=%1 ORDER BY t.x289,t.x290,t.x288,t.x292,t.x291")
                      .arg(grade.key);
    return statements;
}

// The type code that most grades name, by the codes of practm.
QString largestType(db::Connection& c)
{
    // Counts, per row of practm, every entry of codePath for each of its type codes, so an entry
    // shared by two codes of one grade is counted twice for that grade.
    QHash<QString, int> grades;
    c.forEachRow(QStringLiteral("SELECT druh FROM practm WHERE druh IS NOT NULL"),
                 [&grades](const db::Connection::Row& row) {
                     for (const QString& code : mechanical::typeCodesOf(row[0].toString()))
                         for (const QString& prefix : mechanical::codePath(code))
                             ++grades[prefix];
                 });
    // Ties go to whichever key the hash yields first, and QHash order is unspecified. With no rows
    // the result is empty.
    QString best;
    for (auto it = grades.constBegin(); it != grades.constEnd(); ++it)
        if (best.isEmpty() || it.value() > grades.value(best))
            best = it.key();
    return best;
}

} // namespace

std::vector<Figure> measureMechanical(db::Connection& c, const ReferenceShell& shell,
                                      const QString& tempFolder, int runs)
{
    // The step is count / 5, in integer division: 1003 grades give offsets 0, 200, 400, 600 and
    // 800. Below five grades the step is 0 and the first key is taken five times. With no grades
    // there are no keys.
    std::vector<Figure> figures;
    // Grades spread over the list: every n-th key of practm.
    const int count = c.scalar(QStringLiteral("SELECT COUNT(*) FROM practm")).toInt();
    std::vector<qint64> keys;
    for (int i = 0; i < 5 && count > 0; ++i)
        keys.push_back(c.scalar(QStringLiteral("SELECT key_int FROM practm ORDER BY key_int "
                                               "LIMIT 1 OFFSET %1")
                                    .arg(count / 5 * i))
                           .toLongLong());
    std::vector<double> ours, best;
    for (const qint64 key : keys) {
        const auto grade = mechanical::readPropertyGrade(c, key);
        // A grade that cannot be read is skipped for both lists, so ours and best always hold the
        // same number of entries.
        if (!grade)
            continue;
        ours.push_back(timeStep(runs, [&] { mechanical::readBasicPage(c, QString(), *grade); }));
        double shellSeconds = 0;
        for (const QString& statement : basicPageStatements(*grade))
            shellSeconds += std::max(0.0, shell.statementSeconds(statement, runs));
        best.push_back(shellSeconds);
    }
    // -1 marks that no grade was measured, which also fails the page >= 0 part of the check.
    const double page = ours.empty() ? -1 : bench::median(ours);
    const double reference = best.empty() ? -1 : bench::median(best);
    // Both limits must hold. With a reference of 0.04 s, 0.09 s fails because it is above 0.06 s,
    // the 1.5× limit. With a reference of 0.2 s, 0.24 s passes: it is under 0.3 s and only 0.04 s
    // over.
    figures.push_back({QStringLiteral("properties window, change of grade: basic page and "
                                      "condition tree (%1 grades with properties)")
                           .arg(count),
                       page, reference, QStringLiteral("≤ 1.5× and within 50 ms"),
                       page >= 0 && page <= reference * 1.5 && page - reference <= 0.05});

    const QString type = largestType(c);
    const QString condition = mechanical::typeCondition(type);
    // Used only in the label of the third figure.
    const int ofType =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM practm WHERE ") + condition).toInt();
    // Opening the browse shows every grade with properties; choosing the type then re-makes
    // the list: each is a first screen of its own.
    const auto readScreen = [](mechanical::MechanicalWindow& window) {
        // Reads every column of up to 40 rows and stops early when the result has fewer, so the
        // result fetches what a first screen would show.
        for (int row = 0; row < 40 && window.rows()->hasRow(row); ++row)
            for (int column = 0; column < window.rows()->columnCount(); ++column)
                window.rows()->value(row, column);
    };
    std::vector<double> opened, chosen;
    for (int run = 0; run < runs; ++run) {
        // Declared before the window is built, so the opening time takes in construction,
        // openBrowse and the first screen.
        const Stopwatch opening;
        mechanical::MechanicalWindow window(
            {&c, QStringLiteral("9"), QString(), tempFolder, 10, app::WindowKind::GradeTable},
            mechanical::MechanicalWindow::Mode::Browse);
        window.openBrowse();
        readScreen(window);
        opened.push_back(opening.seconds());
        const Stopwatch choosing;
        // Timed on the same window just opened, so each run measures a change of type from the
        // full browse list.
        window.chooseType(type);
        readScreen(window);
        chosen.push_back(choosing.seconds());
    }
    const double open = median(opened);
    // Passes on the absolute limit of 0.3 s alone; the shell's time is reported but not used in
    // the check.
    figures.push_back(
        {QStringLiteral("properties window, browse by type: first screen of all "
                        "grades with properties"),
         open,
         shell.statementSeconds(
             QStringLiteral("SELECT * FROM practm ORDER BY zeme,key_int LIMIT 40"), runs),
         QStringLiteral("≤ 0.3 s"), open >= 0 && open <= 0.3});
    const double first = median(chosen);
    // Uses the same condition that counted ofType, so the shell reads the same grades the window
    // shows after chooseType.
    figures.push_back(
        {QStringLiteral("properties window, type %1 (%2 grades): first screen")
             .arg(type)
             .arg(ofType),
         first,
         shell.statementSeconds(QStringLiteral("SELECT * FROM practm WHERE ") + condition +
                                    QStringLiteral(" ORDER BY zeme,key_int LIMIT 40"),
                                runs),
         QStringLiteral("≤ 0.3 s"), first >= 0 && first <= 0.3});
    return figures;
}

} // namespace bench
