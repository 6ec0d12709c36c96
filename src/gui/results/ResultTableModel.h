#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

namespace results
{
class CommandSet;
}

// The grid's view of a result window's rows. It asks the command set's result only for the
// cells the grid paints, so a table of a million rows costs the grid no more than a screenful;
// every field of the result is a column, and the window shows and captions its own.
class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // True when the cell holds the same value as the one above it (merged cells).
    static constexpr int SameAsAboveRole = Qt::UserRole + 1;
    static constexpr int SameAsBelowRole = Qt::UserRole + 2;

    explicit ResultTableModel(results::CommandSet& commands, QObject* parent = nullptr);

    // The rows known so far: all of them once the result has counted them; meanwhile the grid
    // fetches more as it scrolls.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The column of a field of the result; -1 when there is none.
    int columnOf(const QString& field) const;
    // The field shown in a column; empty for none.
    QString fieldOf(int column) const;
    // A column's caption and alignment; a column without a caption shows its field name in
    // capitals.
    void setColumnCaption(const QString& field, const QString& caption);
    void setColumnAlignment(const QString& field, Qt::Alignment alignment);
    // A column of numbers shown with so many decimals and the reader's decimal mark.
    void setColumnDecimals(const QString& field, int decimals);

private:
    void reload();
    void repaintMarks();
    // Takes the rows the result has come to know since.
    void takeKnownRows();
    QVariant cell(int row, int column) const;
    bool sameCells(int upper, int lower, int column) const;

    QPointer<results::CommandSet> m_commands;
    QStringList m_fields;
    int m_rows = 0;
    bool m_insertingRows = false;
    int m_keyColumn = -1;
    QHash<QString, QString> m_captions;
    QHash<QString, Qt::Alignment> m_alignments;
    QHash<QString, int> m_decimals;
};
