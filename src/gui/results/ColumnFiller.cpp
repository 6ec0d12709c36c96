/*
 * Sizes a table view's columns with fillWidths and keeps them sized. keepFilled finds or makes the
 * one filler owned by the grid, gives it the layout, the field lookup and the model, and fills at
 * once. After that, fill runs again on each viewport resize and on the model's reset, layout
 * change and row insertion. A header resize counts as the user's width only while a mouse button
 * is down on the captions. Those widths are saved to the window's settings when it has them and
 * read back once, when the filler is made.
 */
#include "results/ColumnFiller.h"

#include "app/Settings.h"
#include "controls/Twips.h"
#include "results/ColumnFill.h"
#include "results/ResultWindowBase.h"
#include "results/ResultWindowHost.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

ColumnFiller::ColumnFiller(QTableView& grid)
    : QObject(&grid), m_grid(grid), m_viewport(grid.viewport()),
      m_captionViewport(grid.horizontalHeader()->viewport())
{
    // keepFilled finds the filler by this name among the grid's direct children; under another
    // name a second filler would be made on the next call.
    setObjectName(QStringLiteral("columnFiller"));
    grid.viewport()->installEventFilter(this);
    grid.horizontalHeader()->viewport()->installEventFilter(this);
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int index, int, int width) { rememberUserWidth(index, width); });
}

void ColumnFiller::keepFilled(QTableView& grid, QAbstractItemModel& model, ColumnOf columnOf,
                              const results::GridLayout& layout)
{
    auto* filler =
        grid.findChild<ColumnFiller*>(QStringLiteral("columnFiller"), Qt::FindDirectChildrenOnly);
    // Stored widths are read only for a new filler, so widths dragged during the grid's life are
    // not overwritten by a later keepFilled.
    if (!filler) {
        filler = new ColumnFiller(grid);
        filler->readStoredWidths();
    }
    filler->m_layout = layout;
    filler->m_columnOf = std::move(columnOf);
    // The model connections are replaced only when the model changes, so calling again with the
    // same model does not connect fill twice.
    if (filler->m_model != &model) {
        for (const QMetaObject::Connection& connection : filler->m_modelConnections)
            disconnect(connection);
        filler->m_model = &model;
        const auto refill = [filler] { filler->fill(); };
        filler->m_modelConnections = {
            connect(&model, &QAbstractItemModel::modelReset, filler, refill),
            connect(&model, &QAbstractItemModel::layoutChanged, filler, refill),
            connect(&model, &QAbstractItemModel::rowsInserted, filler, refill)};
    }
    filler->fill();
}

void ColumnFiller::readStoredWidths()
{
    const ResultWindowBase* window = nullptr;
    // The nearest ResultWindowBase up the parent chain supplies the settings; with no such window,
    // or a host without settings, widths last only as long as this filler.
    for (QWidget* w = m_grid.parentWidget(); w && !window; w = w->parentWidget())
        window = qobject_cast<const ResultWindowBase*>(w);
    if (!window || !window->host().settings())
        return;
    m_settings = window->host().settings();
    // The window's main grid is stored under the window's name alone; any other grid adds a dot
    // and its own name, e.g. window "W" with grid "G" gives "W.G".
    m_storedAs = &m_grid == window->grid()
                     ? window->objectName()
                     : window->objectName() + QLatin1Char('.') + m_grid.objectName();
    m_userWidths = m_settings->columnWidths(m_storedAs);
}

bool ColumnFiller::eventFilter(QObject* watched, QEvent* event)
{
    // Compared with the viewports kept at the start: the grid may be half destroyed while its
    // children still send events.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        fill();
    if (watched == m_captionViewport) {
        if (event->type() == QEvent::MouseButtonPress)
            m_userDragging = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_userDragging = false;
    }
    return QObject::eventFilter(watched, event);
}

void ColumnFiller::fill()
{
    if (!m_model)
        return;
    std::vector<FillColumn> columns;
    for (const results::GridColumn& column : m_layout.columns) {
        const int index = m_columnOf(column.field);
        if (index < 0 || m_grid.isColumnHidden(index))
            continue;
        m_grid.horizontalHeader()->setSectionResizeMode(index, QHeaderView::Interactive);
        const int userWidth = m_userWidths.value(column.field, 0);
        // A column the user has given a width no longer fills, even when it is the layout's fill
        // field.
        columns.push_back({index, controls::twips(m_grid, column.widthTwips),
                           column.field == m_layout.fillField && userWidth == 0, userWidth});
    }
    const std::vector<int> widths = fillWidths(m_grid, columns);
    // m_sizing marks these setColumnWidth calls, so the sectionResized signals they raise are not
    // stored as the user's widths.
    m_sizing = true;
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_grid.setColumnWidth(columns[i].index, widths[i]);
    m_sizing = false;
}

void ColumnFiller::rememberUserWidth(int index, int width)
{
    // Only a drag on the captions is the user's: the grid and its header resize sections too.
    if (m_sizing || !m_model || !m_userDragging)
        return;
    for (const results::GridColumn& column : m_layout.columns)
        if (m_columnOf(column.field) == index)
            m_userWidths.insert(column.field, width);
    if (m_settings)
        m_settings->storeColumnWidths(m_storedAs, m_userWidths);
}
