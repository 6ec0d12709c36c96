/*
 * Turns a command's SOURCE argument into the grades it names. A trimmed whole number is looked up
 * as a key; any other text must be a three-character country, a colon, and then a designation.
 */
#include "GradeSource.h"

#include "CliErrors.h"

namespace cli
{

std::vector<equivalents::SourceGrade> resolveSource(db::Connection& connection,
                                                    const QString& source)
{
    bool isKey = false;
    // Surrounding blanks are ignored, so " 4711 " is read as key 4711.
    const qint64 key = source.trimmed().toLongLong(&isKey);
    std::vector<equivalents::SourceGrade> grades;
    if (isKey) {
        grades = equivalents::gradesByKey(connection, key);
    } else {
        const qsizetype colon = source.indexOf(QLatin1Char(':'));
        // The colon must sit at index 3. "CZE:12 050" passes, but "CZ:x" and a text without a
        // colon (index -1) are usage errors.
        if (colon != 3)
            throw UsageError(QStringLiteral("\"%1\" is neither a key_int nor "
                                            "COUNTRY:DESIGNATION (e.g. \"CZE:12 050\")")
                                 .arg(source));
        grades =
            equivalents::gradesByDesignation(connection, source.left(colon), source.mid(colon + 1));
    }
    // An empty result from either lookup becomes CommandFailed, so callers may take front() of the
    // returned list.
    if (grades.empty())
        throw CommandFailed(QStringLiteral("no grade \"%1\"").arg(source));
    return grades;
}

} // namespace cli
