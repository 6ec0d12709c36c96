#pragma once

#include "app/Presence.h"

#include <QList>
#include <QString>

// The list of the viewer of connected workstations: one row per program title and computer
// with the time of its first connection, and the row the user is on.
namespace app
{

// Several sessions of one program title on one computer make one row with the earliest login
// time; rows come in the order of that time, ties by program title and computer.
QList<ConnectedProgram> oneRowPerProgramAndComputer(const QList<ConnectedProgram>& sessions);

// The login time as the viewer shows it: local time, day.month.year hours:minutes:seconds.
// The program as the viewer names it: another program's connection is marked as such.
QString shownProgramTitle(const ConnectedProgram& program);

QString loginTimeText(const QDateTime& loginTime);

class ConnectedWorkstations
{
public:
    explicit ConnectedWorkstations(Presence& presence) : m_presence(presence) {}

    // Reads the list again and moves to the first row (no row when the list is empty).
    // Database errors pass through as db::DbError.
    void refresh();

    const QList<ConnectedProgram>& rows() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    // -1 while the list is empty.
    int current() const { return m_current; }
    // A row outside the list is ignored.
    void setCurrent(int row);

    // "2 / 5": the position of the current row and the number of rows; empty without rows.
    QString positionText() const;

private:
    Presence& m_presence;
    QList<ConnectedProgram> m_rows;
    int m_current = -1;
};

} // namespace app
