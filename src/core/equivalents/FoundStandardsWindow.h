#pragma once

#include "equivalents/FoundStandards.h"
#include "results/WorkingTableWindow.h"

namespace equivalents
{

class CompositionEntry;

// The found-standards window (`frmNalezeneNormy`, kind 2): the grades of the chosen countries
// whose composition meets the limits the user entered, with the command set of every result
// window, the composition of the current grade and the correction of the search (`Oprava`).
// It exists before its first search: the search names its table and entry file with the
// window's number.
class FoundStandardsWindow : public results::WorkingTableWindow
{
    Q_OBJECT
public:
    FoundStandardsWindow(results::WindowContext context, results::GradeTableCountries countries,
                         QObject* parent = nullptr);
    ~FoundStandardsWindow() override;

    const FoundStandards& standards() const { return m_standards; }

    // Runs the search and, when it finds grades, shows them: the first search of the window or
    // its correction, which starts the history, the marks and the find anew. Returns the
    // number of grades found; with none the table is empty and the window shows what it
    // showed before until it is shown again (text 508 is the caller's). A failure of the
    // server is reported and gives SearchFailed. The entry must hold a limit.
    static constexpr int SearchFailed = -1;
    int search(const CompositionEntry& entry);
    // The entry of the last search, for its correction.
    bool loadEntry(CompositionEntry& entry) const { return m_standards.loadEntry(entry); }
    // Shows the table as it is now, also when a correction left it empty: that was said
    // (text 508), so an empty table is shown without text 501.
    void showTable();
    // The file in the temp folder that describes the limits of the last search, for the query
    // information (chs3x1_0.txt); empty before a search.
    QString criteriaFileName() const { return m_criteriaFile; }

protected:
    QStringList hiddenButtons() const override;
    void updateRowButtons() override;
    QString compositionTable() const override;
    void dropWorkingTables() override;

private:
    FoundStandards m_standards;
    QString m_criteriaFile;
};

} // namespace equivalents
