#pragma once

#include "app/WindowKind.h"

#include <QString>
#include <QStringList>

namespace db
{
class Connection;
}

namespace equivalents
{

class CompositionEntry;

// The working objects of one found-standards window: its table of grades found by chemical
// composition (pracnalez3x1) and the entry file from which the search can be corrected. The
// window number is taken when the search is entered, so the table and the file exist before
// the window that shows them.
class FoundStandards
{
public:
    // `frm` of a found-standards window.
    static constexpr app::WindowKind Kind = app::WindowKind::FoundStandards;

    FoundStandards(db::Connection& connection, const QString& workstation, int window,
                   const QString& tempFolder);

    int window() const { return m_window; }
    // pracnalez3x1: history slot 0 of the window.
    const QString& table() const { return m_table; }
    // "SELECT * FROM pracnalez3x1 ORDER BY zeme,key_int"
    QString baseStatement() const;
    // zadani{n}.txt in the temp folder.
    QString entryFilePath() const;

    // Keeps the entry in the entry file and fills the table with the grades of the chosen
    // countries (none: all) that meet it. Returns how many grades were found; the table is
    // made (and an older one replaced) also when none was. An entry without any limit is
    // refused with std::invalid_argument.
    int search(const CompositionEntry& entry, const QStringList& countryCodes);
    // The entry of the last search, for its correction; false when there is no entry file.
    bool loadEntry(CompositionEntry& entry) const;

    // The window closes: its table, its marked copy and its entry file go. Each step is tried on
    // its own so that one failure leaves nothing else behind.
    void removeWorkingObjects();

private:
    db::Connection& m_connection;
    int m_window;
    QString m_table;
    QString m_tempFolder;
};

} // namespace equivalents
