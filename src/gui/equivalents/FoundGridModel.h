#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

namespace equivalents
{
class EquivalentsWindow;
}

// The grid `tdbEkv` of the grades found for the source grades. Like the grid of a result
// window it asks the found rows only for the cells it paints; its first four columns (source
// grade, country, standard, designation) merge equal neighbours so that each source grade
// heads its group.
class FoundGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FoundGridModel(equivalents::EquivalentsWindow& window, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The column of a field; -1 when there is none.
    int columnOf(const QString& field) const;
    void setColumnCaption(const QString& field, const QString& caption);
    // A field of a found row; invalid past the rows.
    QVariant value(int row, const QString& field) const;

    // The found rows were replaced.
    void reload();

private:
    QVariant cell(int row, int column) const;
    void takeKnownRows();

    QPointer<equivalents::EquivalentsWindow> m_window;
    QStringList m_fields;
    int m_rows = 0;
    QHash<QString, QString> m_captions;
};
