#pragma once

#include "results/HandOver.h"
#include "results/WorkingTableWindow.h"

namespace mechanical
{

// The mechanical-properties window (`frmMechTep`, kind 5): Czech grades with mechanical data,
// with the command set of every result window. It shows either the grades another window
// handed over (a table `practm`Un of them) or, in browse mode, the grades of the material
// type chosen (a view `practm`Un over `practm`). The pages of the current grade are read by
// GradePages and Diagrams.
class MechanicalWindow : public results::WorkingTableWindow
{
    Q_OBJECT
public:
    enum class Mode { MarkedGrades, Browse };
    enum class Outcome {
        Opened,
        NoProperties,  // text 504: none of the grades has mechanical data
        NoCountryData, // text 510: no Czech grade has any
        Failed,        // the server failed; reported
    };

    MechanicalWindow(results::WindowContext context, Mode mode, QObject* parent = nullptr);
    ~MechanicalWindow() override;

    Mode mode() const { return m_mode; }
    // The window's grade list, `practm`Un.
    const QString& gradeList() const { return m_table; }

    // `OpenMechanicalWindow`: the grades marked in the caller that have mechanical data.
    Outcome openFromMarks(const results::HandOver& marks);
    // Browse mode: every grade of `practm`, the type tree's root chosen.
    Outcome openBrowse();
    // Browse mode, a type chosen ("" or "*" for the root): the list is made again with the
    // grades of the type and its sub-types, unmarked, without history. False when the type has
    // no grade (text 504, the caller's): the list then shows every grade.
    bool chooseType(const QString& code);
    const QString& typeCode() const { return m_typeCode; }
    // The names of the chosen type and its ancestors, for the query information.
    const QString& typePathText() const { return m_typePath; }

protected:
    QStringList hiddenButtons() const override;
    void updateRowButtons() override;
    QString compositionTable() const override { return QStringLiteral("ocvse_ch"); }
    void dropWorkingTables() override;

private:
    // Runs the statement that makes the grade list; a leftover of that name is dropped and the
    // statement run once more.
    void createGradeList(const QString& statement);
    void dropGradeList();
    QString listStatement() const;

    Mode m_mode;
    QString m_table;
    QString m_typeCode;
    QString m_typePath;
};

} // namespace mechanical
