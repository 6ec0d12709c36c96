#pragma once

#include "results/CommandSet.h"
#include "results/GradeTableCountries.h"
#include "results/PositionsFile.h"

namespace results
{

// The grade table of chosen countries (`frmTabZeme`, kind 7): every grade of the countries with
// its standard, material group and composition text. It makes its base table once, a table
// prz… of the chosen countries or a view vse… of all of them, and keeps the positions file of
// its countries; everything else is the command set.
class GradeTable : public CommandSet
{
    Q_OBJECT
public:
    GradeTable(WindowContext context, GradeTableCountries countries, QObject* parent = nullptr);
    ~GradeTable() override;

    // `BuildWorkingTable`, the positions file and the first load. False when the base table
    // could not be made or opened (the failure was reported).
    bool open();

    const GradeTableCountries& countries() const { return m_countries; }
    // "AUT,CZE (Značky zemí ...)".
    QString caption() const;
    // The countries as the query information shows them: "Zem : 'AUT' OR 'CZE' OR ".
    QString countryText() const;
    const PositionsFile& positions() const { return m_positions; }
    QString positionsPath() const { return m_positions.path(); }

    // `CountGrades`: the grades of a country as table `pocet` counts them; 0 when it has no row.
    static int CountGrades(db::Connection& connection, const QString& code);

protected:
    QStringList hiddenButtons() const override;
    std::optional<int> baseTableCountryStart(const QString& country) const override;
    void updateRowButtons() override;
    void dropOwnObjects() override;

private:
    // Makes the base table or view and returns the statement that shows it.
    QString BuildWorkingTable();
    QString tableName() const;
    QString viewName() const;

    GradeTableCountries m_countries;
    PositionsFile m_positions;
};

} // namespace results
