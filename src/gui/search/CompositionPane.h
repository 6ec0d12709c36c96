#pragma once

#include "results/ResultGridLayout.h"

#include <QWidget>

class QLabel;
class QTableWidget;
class QTextEdit;

namespace results
{
class CompositionDetail;
}

// The composition of the current grade under or beside a result grid: the panel `tdbChemSloz`
// of element and value cells in two halves, and the notes `txtPoznamka` with their label.
// Read-only; its columns can be neither resized nor moved.
class CompositionPane : public QWidget
{
    Q_OBJECT
public:
    // noteLabelName: the label's object name ("Label24", "lblPoznamka"); grid: the panel's
    // columns as the window shows them.
    CompositionPane(const QString& noteLabelName, results::ResultGrid grid,
                    QWidget* parent = nullptr);

    // Beside a grid the panel is as tall as its elements; under a grid it scrolls, so the grid
    // keeps its share of the height.
    void setEveryElementInSight(bool inSight) { m_everyElementInSight = inSight; }

    void render(const results::CompositionDetail& detail);
    void retranslate();

    QTableWidget* panel() const { return m_panel; }
    QTextEdit* notes() const { return m_notes; }
    QLabel* noteLabel() const { return m_label; }

private:
    QTableWidget* m_panel;
    QLabel* m_label;
    QTextEdit* m_notes;
    QList<results::GridColumn> m_columns; // element and value of the left half, then the right
    bool m_everyElementInSight = true;
};
