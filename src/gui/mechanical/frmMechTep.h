#pragma once

#include "mechanical/ConditionTree.h"
#include "mechanical/MechanicalWindow.h"
#include "mechanical/PropertyTable.h"
#include "results/ResultWindowBase.h"

class DiagramPage;
class PropertyTablePage;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// `frmMechTep`: Czech grades with mechanical data on five tabs — the material types (browse
// mode only), the grade grid `tdbMT` with usage, types and the tree of test conditions, the
// mechanical properties, the heat treatment and the diagrams. The pages of a grade are read
// when they are shown: the basic page on every change of grade, the properties when a leaf is
// chosen, the heat treatment on the first visit of its tab, the diagrams on every visit.
class frmMechTep : public ResultWindowBase
{
    Q_OBJECT
public:
    enum Tab { TypeTab, BasicTab, PropertiesTab, HeatTab, DiagramTab };

    frmMechTep(ResultWindowHost& host, mechanical::MechanicalWindow::Mode mode,
               QWidget* parent = nullptr);

    mechanical::MechanicalWindow& mechanicalWindow() const;
    QTabWidget* tabs() const { return m_tabs; }
    QTreeWidget* typeTree() const { return m_typeTree; }
    QTreeWidget* conditionTree() const { return m_conditions; }
    QTreeWidget* heatTree() const { return m_heatTree; }
    PropertyTablePage* propertyPage() const { return m_properties; }
    PropertyTablePage* heatPage() const { return m_heat; }
    DiagramPage* diagramPage() const { return m_diagrams; }
    QTextEdit* usageBox() const { return m_usage; }
    QTextEdit* typesBox() const { return m_types; }

    // The caption of the window that handed its grades over; empty in browse mode.
    void setCallerCaption(const QString& caption);
    // The type tree is filled and every grade shown (browse mode).
    void showAllTypes();
    // Type choice (`tvwTyp`): text 504 when the type has no grade.
    void chooseType(const QString& code);
    // The countries, then after two line breaks the path of the type chosen.
    QString countryText() const override;

protected:
    void onTableLoaded() override;
    void onCurrentRowChanged(int row) override;
    results::MenuSyncContext menuSyncContext() const override;
    void changeEvent(QEvent* event) override;

private:
    void NactiTexty();
    void fillTypeTree();
    void toggleWholeTree();
    void onTabChanged(int index);
    void onConditionChosen(QTreeWidgetItem* item);
    // The table of a leaf of a condition tree; false for an inner node or a leaf without values.
    bool showLeaf(QTreeWidgetItem* item, const mechanical::ConditionTree& tree,
                  mechanical::PropertyPage page, PropertyTablePage& table);
    void loadHeatTreatment();
    QString tableHeading() const;
    qint64 currentKey() const;

    QTabWidget* m_tabs;
    QPushButton* m_wholeTree;
    QTreeWidget* m_typeTree;
    QLabel* m_usageLabel;
    QTextEdit* m_usage;
    QLabel* m_typesLabel;
    QTextEdit* m_types;
    QTreeWidget* m_conditions;
    QLabel* m_textLabel;
    QTextEdit* m_usageOnProperties;
    PropertyTablePage* m_properties;
    PropertyTablePage* m_heat;
    QTreeWidget* m_heatTree;
    DiagramPage* m_diagrams;
    mechanical::ConditionTree m_conditionNodes;
    mechanical::ConditionTree m_heatNodes;
    QString m_callerCaption;
    bool m_treeExpanded = false;
    qint64 m_heatLoadedFor = -1;
    int m_lastTab = 0;
};
