#pragma once

#include "app/WindowKind.h"

#include <QString>
#include <QStringList>

namespace db
{
class Connection;
}

namespace search
{

// The two modes of the search window.
enum class SearchMode { Designation, Standard };

// The kind of a search window of the mode.
constexpr app::WindowKind windowKindOf(SearchMode mode)
{
    return mode == SearchMode::Designation ? app::WindowKind::SearchByDesignation
                                           : app::WindowKind::SearchByStandard;
}

// What the user typed into the search window; the mode decides which fields count.
struct SearchCriteria {
    QString designation;
    QString standardKind;
    QString standardNumber;
};

// The search of the search window: the grades of the chosen countries that match a designation
// or a standard go into the window's working table, and a view of their composition records
// beside it, which moving through the result reads one record at a time by its number. Between
// searches the window is in its input state; a search that finds grades puts it into its result
// state until a criterion is edited.
class GradeSearch
{
public:
    GradeSearch(db::Connection& connection, SearchMode mode, const QString& workstation, int window,
                QString jazykData);

    SearchMode mode() const { return m_mode; }
    // pracovni3x1: the found grades; history slot 0 of the window.
    const QString& workingTable() const { return m_workingTable; }
    // chshled3x1: a view of the composition records of the found grades.
    const QString& compositionTable() const { return m_compositionTable; }
    // "SELECT * FROM pracovni3x1 ORDER BY zeme,key_int"
    QString baseStatement() const;

    // The condition on the designation or the standard among the chosen countries (none: all);
    // empty when the fields of the mode are blank (the search then does not run).
    QString criterion(const SearchCriteria& criteria, const QStringList& chosenCountries) const;

    // True when only blanks were typed into the fields of the mode: nothing to search and
    // nothing to say. Text that normalises to nothing (" - ") is typed, and finds nothing.
    bool nothingTyped(const SearchCriteria& criteria) const;

    // Runs the search over the chosen countries (none: all) and returns how many grades it
    // found. When it finds none both working tables are gone afterwards. A search on blank
    // criteria returns 0 and touches nothing.
    int run(const SearchCriteria& criteria, const QStringList& chosenCountries);

    // True between a search that found grades and the next edit of a criterion.
    bool hasResult() const { return m_hasResult; }
    // A criterion was edited: true when this leaves the result state (the window then shrinks
    // back to its input form and the marks of the old result are cleared).
    bool criterionEdited();

    // The text shown when nothing was found: 502 (designation) or 514 (standard).
    int notFoundText() const;
    // The caption of the input state: text 101 or 102.
    QString inputCaption() const;
    // The caption of the result, naming what was searched: "Hledat dle značky (Značka = 11 373)",
    // "Hledat dle normy (Stupeň = ČSN, Číslo = 41 2010)".
    QString resultCaption(const SearchCriteria& criteria) const;

    // Drops the working table and the view of its compositions, and the history views built on
    // the table; an object that is not there is no error.
    void dropTables();

private:
    db::Connection& m_connection;
    SearchMode m_mode;
    QString m_jazykData;
    QString m_workingTable;
    QString m_compositionTable;
    bool m_hasResult = false;
};

} // namespace search
