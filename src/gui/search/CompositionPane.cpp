/*
 * Fills the read-only composition panel and sizes it. The constructor takes the panel's columns
 * from the grid layout. render writes one panel row per detail row, with the left element and
 * value followed by the right ones, and puts the notes below. The minimum width fits the widest
 * text of each column, with the value columns sharing one width. The minimum height shows every
 * row or only two, as setEveryElementInSight chose. Because that choice is read only in render,
 * render must run again after it changes.
 */
#include "CompositionPane.h"

#include "app/TextTable.h"
#include "results/CompositionDetail.h"
#include "results/GridColumns.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

using Side = results::CompositionDetail::Side;

// Values are written after three blanks, as the panel has always shown them.
const QString ValueIndent = QStringLiteral("   ");

// Each half is an element column followed by its value column.
bool isValueColumn(int column)
{
    // With the columns element, value, element, value, column 1 is the left value and column 3 the
    // right value.
    return column % 2 == 1;
}

QTableWidgetItem* elementItem(const QString& symbol, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(symbol);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setForeground(Qt::blue);
    item->setTextAlignment(alignment);
    // Enabled only: the cell cannot be selected or edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

CompositionPane::CompositionPane(const QString& noteLabelName, results::ResultGrid grid,
                                 QWidget* parent)
    : QWidget(parent), m_panel(new QTableWidget(this)), m_label(new QLabel(this)),
      m_notes(new QTextEdit(this)), m_columns(results::gridLayout(grid, QString()).columns)
{
    m_panel->setObjectName(QStringLiteral("tdbChemSloz"));
    m_label->setObjectName(noteLabelName);
    m_notes->setObjectName(QStringLiteral("txtPoznamka"));
    m_panel->setColumnCount(m_columns.size());
    m_panel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_panel->setSelectionMode(QAbstractItemView::NoSelection);
    m_panel->setFocusPolicy(Qt::NoFocus);
    m_panel->verticalHeader()->hide();
    m_panel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 4 pixels, and render sizes the panel's
    // height by this default.
    m_panel->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    for (int column = 0; column < m_columns.size(); ++column)
        sizeGridColumn(*m_panel, column, m_columns.at(column));
    m_panel->horizontalHeader()->setSectionsMovable(false);
    m_panel->horizontalHeader()->setSectionsClickable(false);
    m_label->setStyleSheet(QStringLiteral("color: #ff0000;"));
    m_notes->setReadOnly(true);
    // The notes show at least three lines plus the frame on both sides.
    m_notes->setMinimumHeight(3 * fontMetrics().lineSpacing() + 2 * m_notes->frameWidth());
    m_notes->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    layout->addWidget(m_label);
    layout->addWidget(m_notes, 1);
    // Sets the captions now; later calls to retranslate refresh them.
    retranslate();
}

void CompositionPane::retranslate()
{
    QStringList captions;
    for (int column = 0; column < m_columns.size(); ++column)
        captions << (isValueColumn(column) ? ValueIndent : QString()) +
                        app::txt(m_columns.at(column).caption);
    m_panel->setHorizontalHeaderLabels(captions);
    m_label->setText(app::txt(248));
}

void CompositionPane::render(const results::CompositionDetail& detail)
{
    // Setting the row count drops the rows left over from the previous grade before the refill.
    m_panel->setRowCount(detail.rowCount());
    for (int row = 0; row < detail.rowCount(); ++row) {
        int column = 0;
        // Left first and then right, so columns 0 and 1 hold the left half and columns 2 and 3 the
        // right half.
        for (const Side side : {Side::Left, Side::Right}) {
            m_panel->setItem(
                row, column,
                elementItem(detail.element(row, side), m_columns.at(column).alignment));
            ++column;
            const QString value = detail.value(row, side);
            // An empty value stays empty instead of three blanks, so it adds no width to the
            // measurement below.
            auto* item = new QTableWidgetItem(value.isEmpty() ? QString() : ValueIndent + value);
            item->setTextAlignment(m_columns.at(column).alignment | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled);
            m_panel->setItem(row, column, item);
            ++column;
        }
    }
    m_notes->setPlainText(detail.notes());
    // Values such as "0,08 - 0,12%" are read whole in every language: the panel asks for
    // the room its value columns need, which share what the element columns leave.
    const QFontMetrics metrics(m_panel->font());
    // Each text is given twice the style's horizontal focus-frame margin plus 8 pixels, e.g. 2·1+8
    // = 10 pixels with a margin of 1.
    const int margin = 2 * m_panel->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // The value columns share the width equally, so each asks for the widest value of both.
    int elements = 0;
    int widestValue = 0;
    int values = 0;
    for (int column = 0; column < m_panel->columnCount(); ++column) {
        // Starting from the header's hint makes the caption fit even when every cell is narrower.
        int needed = m_panel->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < m_panel->rowCount(); ++row)
            if (const QTableWidgetItem* item = m_panel->item(row, column))
                needed = std::max(needed, metrics.horizontalAdvance(item->text()) + margin);
        if (isValueColumn(column)) {
            widestValue = std::max(widestValue, needed);
            ++values;
        } else {
            // Element columns never ask for less than the width they already have.
            elements += std::max(needed, m_panel->columnWidth(column));
        }
    }
    // With frame width 1, a 16-pixel scroll bar, element columns of 40 and 40 and a widest value
    // of 120, the minimum is 2+16+80+2·120 = 338 pixels.
    const int total = 2 * m_panel->frameWidth() + m_panel->verticalScrollBar()->sizeHint().width() +
                      elements + values * widestValue;
    m_panel->setMinimumWidth(total);
    // Every element in sight, or two rows of them to scroll.
    const int rowsInSight = m_everyElementInSight ? detail.rowCount() : 2;
    // With a 22-pixel header, 19 rows of 20 pixels and frame width 1, the height is 22+380+2 = 404
    // pixels; with two rows it is 64.
    m_panel->setMinimumHeight(m_panel->horizontalHeader()->sizeHint().height() +
                              rowsInSight * m_panel->verticalHeader()->defaultSectionSize() +
                              2 * m_panel->frameWidth());
}
