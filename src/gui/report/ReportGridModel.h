#pragma once

#include "report/ReportWriter.h"

#include <QAbstractTableModel>

namespace report
{
class ReportWindow;
}

// The report grid's view of the loaded rows: the chosen columns in their order under their
// captions, read from the result only for the cells the grid paints. Tells the merging delegate
// which cells continue their neighbours (the rule of the printed pages too), and paints the
// separator rows of a report of equivalents blue while the separation is highlighted.
class ReportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReportGridModel(report::ReportWindow& window, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The window's rows or columns changed.
    void reload();

private:
    QString text(int row, int column) const;
    report::ReportRow reportRow(int row) const;
    bool continuesAbove(int row, int column) const;
    bool isSeparator(int row) const;

    report::ReportWindow& m_window;
    int m_rows = 0;
};
