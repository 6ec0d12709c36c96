#pragma once

#include "equivalents/CompositionEntry.h"
#include "equivalents/EquivalentExplanation.h"
#include "equivalents/EquivalentTables.h"
#include "equivalents/SourceComposition.h"
#include "equivalents/SourceGrades.h"
#include "results/HandOver.h"
#include "results/WorkingTableWindow.h"

#include <functional>
#include <memory>
#include <optional>

namespace db
{
class ResultSet;
}

namespace equivalents
{

// The equivalents window (`frmEkvivalent`, kind 0 by similarity characters or 1 by chemical
// composition): the source grades with the command set of every result window, and the grades
// found for them, grouped by source grade or graded by accuracy. The window shows the source
// grades from its opening; a search run fills the found grades.
class EquivalentsWindow : public results::WorkingTableWindow
{
    Q_OBJECT
public:
    enum class Kind { Similarity, Composition };

    // What a search run came to; each but Found leaves the window with its source grades.
    enum class Outcome {
        Found,
        NothingFound,  // text 505
        NoComposition, // text 666: the source grade has no usable composition
        Cancelled,     // the composition entry was cancelled
        Failed,        // the server failed; reported
    };

    // The composition the user confirms for a source grade, starting from its stored one;
    // nullopt when cancelled.
    using CompositionConfirmer = std::function<std::optional<CompositionEntry>(
        const SourceGrade& source, const StoredComposition& stored)>;

    EquivalentsWindow(results::WindowContext context, Kind kind,
                      results::GradeTableCountries countries, QObject* parent = nullptr);
    ~EquivalentsWindow() override;

    Kind equivalentsKind() const { return m_kind; }
    const EquivalentTables& tables() const { return m_tables; }

    // `OpenEquivalentsWindow`: the source grades are the records marked in another window. A
    // window of the composition kind refuses a single grade without composition
    // (Outcome::NoComposition, nothing kept). A similarity window marks every source grade.
    Outcome openFromMarks(const results::HandOver& marks);
    // Opened from the main menu: every grade of the window's countries, none marked.
    bool openForCountries();

    // `Ekviv`: searches the equivalents of the marked source grades (none marked: the current
    // one, for this search only) in the chosen countries (none: all). The composition kind
    // uses the first of them and asks confirm for its composition.
    Outcome Ekviv(const QStringList& countryCodes, const CompositionConfirmer& confirm = {});

    // The found grades shown: null before a search found any.
    db::ResultSet* foundRows() const { return m_found.get(); }
    bool hasFound() const { return m_found != nullptr; }
    // The widest accuracy grade shown (composition kind), 6 after a search.
    int shownGrade() const { return m_grade; }
    // `cmbStupPres`: shows the grades found up to that accuracy grade. False (text 667) when
    // there are none; the grade shown before stays.
    bool showGrade(int grade);
    // The found row of the first equivalent of a source grade; -1 when it has none.
    int firstFoundRowOf(qint64 sourceKey);
    // Moves the source grid to a source grade.
    void goToSource(qint64 sourceKey);
    // The grade whose equivalents were searched last (composition kind) and its entry.
    const std::optional<SourceGrade>& searchedSource() const { return m_searched; }
    // Why a found grade has its accuracy grade (composition kind); nullopt for the
    // similarity kind or a row without composition.
    std::optional<Explanation> explainFoundRow(int row);
    // The stored composition of a found grade, for the chart of the detail pane.
    StoredComposition foundComposition(int row);
    const std::optional<CompositionEntry>& searchedEntry() const { return m_entry; }
    // The countries of the last search as the query information shows them (text 373); empty
    // before the first search.
    QString searchedCountryText() const;

    // `TiskSes`: the groups of the found grades shown.
    results::PrintHandOver handOverToReport(bool markedOnly) override;
    // The report takes the groups shown, whatever is marked.
    bool reportsMarkedRows() const override { return false; }

signals:
    // The found grades were replaced (a search, another accuracy grade).
    void foundChanged();

protected:
    QStringList hiddenButtons() const override;
    void updateRowButtons() override;
    QString compositionTable() const override { return QStringLiteral("ocvse_ch"); }
    void dropWorkingTables() override;

private:
    QString foundStatement(int grade) const;
    Outcome fill(const std::vector<SourceGrade>& sources, const QStringList& countryCodes,
                 const CompositionConfirmer& confirm, int& found);
    void showResultButtons(bool shown);
    // The source row marked for one search only, or -1.
    void markForSearch();
    void unmarkAfterSearch();

    Kind m_kind;
    EquivalentTables m_tables;
    std::unique_ptr<db::ResultSet> m_found;
    int m_grade = 6;
    int m_temporaryMark = -1;
    std::optional<SourceGrade> m_searched;
    std::optional<CompositionEntry> m_entry;
    std::optional<QStringList> m_searchedCountries;
};

// `frm` of a window of that kind.
app::WindowKind windowKindOf(EquivalentsWindow::Kind kind);

} // namespace equivalents
