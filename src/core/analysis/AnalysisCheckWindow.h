#pragma once

#include "analysis/AnalysisCheck.h"
#include "analysis/HeatAnalysis.h"
#include "results/WorkingTableWindow.h"

namespace analysis
{

// The result window of a heat analysis checked against the grades (kind 8): the grades the heat
// meets, best fit first within each country, with the command set of every result window and,
// for the current grade, every element checked against its range.
class AnalysisCheckWindow : public results::WorkingTableWindow
{
    Q_OBJECT
public:
    static constexpr app::WindowKind Kind = app::WindowKind::AnalysisCheck;

    AnalysisCheckWindow(results::WindowContext context, results::GradeTableCountries countries,
                        QObject* parent = nullptr);
    ~AnalysisCheckWindow() override;

    // kontrola3x1: history slot 0 of the window.
    const QString& table() const { return m_table; }
    // The grades ordered by country, then by their smallest margin from the largest down.
    QString baseStatement() const;

    // Checks the analysis and shows the grades it meets (with near misses those it fails by one
    // element too). Returns how many there are; SearchFailed when the server failed (reported).
    static constexpr int SearchFailed = -1;
    int check(const HeatAnalysis& analysis, NearMisses nearMisses);
    const HeatAnalysis& analysis() const { return m_analysis; }

    // Every element of the current grade against the analysis; empty without a current grade.
    const std::vector<ElementCheck>& currentChecks() const { return m_checks; }

signals:
    void checksChanged();

protected:
    QStringList hiddenButtons() const override;
    void updateRowButtons() override;
    QString compositionTable() const override;
    void dropWorkingTables() override;

private:
    void refreshChecks();

    QString m_table;
    HeatAnalysis m_analysis;
    std::vector<ElementCheck> m_checks;
};

} // namespace analysis
