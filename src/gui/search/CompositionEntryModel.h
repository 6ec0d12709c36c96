#pragma once

#include "equivalents/CompositionEntry.h"

#include <QAbstractTableModel>

// The composition entry as the grid `tdbChSloz` shows it: the element symbols, then the
// minimum and maximum as typed.
class CompositionEntryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CompositionEntryModel(equivalents::CompositionEntry& entry, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The entry changed outside the grid (reset, a stored entry read back).
    void reload();
    // The captions in the current language.
    void retranslate();

private:
    equivalents::CompositionEntry& m_entry;
};
