#pragma once

#include "results/ResultGridLayout.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QTableView;

namespace app
{
class Settings;
}

// Keeps a grid's columns sized by the fill rule (ColumnFill) while the grid changes its size or
// its rows: the layout's column of long text takes the free width. A width the user drags a
// column to is kept for that column, and the next window of the same kind starts with it.
class ColumnFiller : public QObject
{
    Q_OBJECT
public:
    // The column of a field in the model; -1 when the model has none.
    using ColumnOf = std::function<int(const QString& field)>;

    // The grid's filler, made on first use; `layout` and `model` replace the previous ones.
    static void keepFilled(QTableView& grid, QAbstractItemModel& model, ColumnOf columnOf,
                           const results::GridLayout& layout);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColumnFiller(QTableView& grid);
    void fill();
    void rememberUserWidth(int index, int width);
    void readStoredWidths();

    QTableView& m_grid;
    const QObject* m_viewport;
    const QObject* m_captionViewport;
    QPointer<QAbstractItemModel> m_model;
    ColumnOf m_columnOf;
    results::GridLayout m_layout;
    QHash<QString, int> m_userWidths;    // by field
    app::Settings* m_settings = nullptr; // where the widths are kept; null: for this window only
    QString m_storedAs;                  // the window kind, and the grid where a window has two
    QList<QMetaObject::Connection> m_modelConnections;
    bool m_sizing = false;
    bool m_userDragging = false; // a mouse button is down on the column captions
};
