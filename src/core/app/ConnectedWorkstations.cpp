/*
 * Turns the presence list of sessions into viewer rows and tracks the current row. refresh merges
 * sessions by program title and computer, then resets the position to the first row, or to -1 when
 * there are none.
 */
#include "app/ConnectedWorkstations.h"

#include "app/TextTable.h"

#include <algorithm>

namespace app
{

QList<ConnectedProgram> oneRowPerProgramAndComputer(const QList<ConnectedProgram>& sessions)
{
    QList<ConnectedProgram> rows;
    for (const ConnectedProgram& session : sessions) {
        // A linear search, so the first session of each pair supplies the row's fields; later
        // sessions can only lower its login time.
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const ConnectedProgram& r) {
            return r.programTitle == session.programTitle && r.computerName == session.computerName;
        });
        if (same == rows.end())
            rows << session;
        else if (session.loginTime.isValid() &&
                 (!same->loginTime.isValid() || session.loginTime < same->loginTime))
            same->loginTime = session.loginTime;
    }
    // Rows with equal login times are ordered by program title, then by computer name.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ConnectedProgram& a, const ConnectedProgram& b) {
                         if (a.loginTime != b.loginTime)
                             return a.loginTime < b.loginTime;
                         if (a.programTitle != b.programTitle)
                             return a.programTitle < b.programTitle;
                         return a.computerName < b.computerName;
                     });
    return rows;
}

QString shownProgramTitle(const ConnectedProgram& program)
{
    // Text 2500 is appended after a space to mark another program's connection.
    return program.otherProgram ? program.programTitle + QLatin1Char(' ') + txt(2500)
                                : program.programTitle;
}

QString loginTimeText(const QDateTime& loginTime)
{
    if (!loginTime.isValid())
        return {};
    return loginTime.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

void ConnectedWorkstations::refresh()
{
    m_rows = oneRowPerProgramAndComputer(m_presence.connectedPrograms());
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void ConnectedWorkstations::setCurrent(int row)
{
    // A row out of range, including any row while the list is empty, leaves m_current unchanged.
    if (row >= 0 && row < count())
        m_current = row;
}

QString ConnectedWorkstations::positionText() const
{
    if (m_current < 0)
        return {};
    // The position is shown one-based: index 1 of 5 rows reads "2 / 5".
    return QStringLiteral("%1 / %2").arg(m_current + 1).arg(count());
}

} // namespace app
