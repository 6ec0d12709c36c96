#pragma once

#include "results/CommandSet.h"
#include "results/CompositionDetail.h"
#include "results/GradeTableCountries.h"

namespace results
{

// A result window over a working table that its own search makes (the search window, the
// found standards, later the equivalents and the mechanical properties): the command set of
// every result window, the countries searched, the composition of the current grade, and what
// a new search or the closing of the window does to the objects of the result it shows.
class WorkingTableWindow : public CommandSet
{
    Q_OBJECT
public:
    // What the command for the composition of all rows gives: the one composition pane of the
    // current grade in either case; where the mode is not offered its button stays off.
    enum class AllRowsComposition { AsCurrentRow, NotOffered };

    // kind: the window kind code written into `frm`, which replaces the context's.
    WorkingTableWindow(WindowContext context, app::WindowKind kind, GradeTableCountries countries,
                       AllRowsComposition allRows, QObject* parent = nullptr);

    const GradeTableCountries& countries() const { return m_countries; }
    data::DatabaseKind databaseKind() const { return m_countries.kind(); }
    // The countries searched, for the query information (`DVp`).
    QString countryText() const;
    // A result is shown: the composition pane follows its current grade.
    virtual bool hasResult() const { return rows() != nullptr; }

    // The composition of the current grade, kept up to date while the pane is shown.
    const CompositionDetail& composition() const { return m_composition; }

signals:
    void compositionChanged();

protected:
    // The result shown is being replaced: the marked rows and the find end, and no mark of it
    // survives, because the next result takes the same table name.
    void forgetShownResult();
    // The table the composition of the found grades is read from.
    virtual QString compositionTable() const = 0;
    // Drops the print table, then the window's working tables.
    void dropOwnObjects() final;
    virtual void dropWorkingTables() = 0;

private:
    void refreshComposition();

    GradeTableCountries m_countries;
    CompositionDetail m_composition;
};

} // namespace results
