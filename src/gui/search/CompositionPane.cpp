#include "CompositionPane.h"

#include "app/TextTable.h"
#include "results/CompositionDetail.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

using Side = results::CompositionDetail::Side;

// Values are written after three blanks, as the panel has always shown them.
const QString ValueIndent = QStringLiteral("   ");

QTableWidgetItem* elementItem(const QString& symbol)
{
    auto* item = new QTableWidgetItem(symbol);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setForeground(Qt::blue);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

CompositionPane::CompositionPane(const QString& noteLabelName, Qt::Alignment valueAlignment,
                                 QWidget* parent)
    : QWidget(parent), m_panel(new QTableWidget(this)), m_label(new QLabel(this)),
      m_notes(new QTextEdit(this)), m_valueAlignment(valueAlignment)
{
    m_panel->setObjectName(QStringLiteral("tdbChemSloz"));
    m_label->setObjectName(noteLabelName);
    m_notes->setObjectName(QStringLiteral("txtPoznamka"));
    m_panel->setColumnCount(4);
    m_panel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_panel->setSelectionMode(QAbstractItemView::NoSelection);
    m_panel->setFocusPolicy(Qt::NoFocus);
    m_panel->verticalHeader()->hide();
    m_panel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_panel->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The symbols take what they need, the values share the rest.
    m_panel->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (const int element : {0, 2})
        m_panel->horizontalHeader()->setSectionResizeMode(element, QHeaderView::ResizeToContents);
    m_panel->horizontalHeader()->setSectionsMovable(false);
    m_panel->horizontalHeader()->setSectionsClickable(false);
    m_label->setStyleSheet(QStringLiteral("color: #ff0000;"));
    m_notes->setReadOnly(true);
    m_notes->setMinimumHeight(3 * fontMetrics().lineSpacing() + 2 * m_notes->frameWidth());
    m_notes->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    layout->addWidget(m_label);
    layout->addWidget(m_notes, 1);
    retranslate();
}

void CompositionPane::retranslate()
{
    const QString element = app::txt(521);
    const QString value = ValueIndent + app::txt(296);
    m_panel->setHorizontalHeaderLabels({element, value, element, value});
    m_label->setText(app::txt(248));
}

void CompositionPane::render(const results::CompositionDetail& detail)
{
    m_panel->setRowCount(detail.rowCount());
    for (int row = 0; row < detail.rowCount(); ++row) {
        int column = 0;
        for (const Side side : {Side::Left, Side::Right}) {
            m_panel->setItem(row, column++, elementItem(detail.element(row, side)));
            const QString value = detail.value(row, side);
            auto* item = new QTableWidgetItem(value.isEmpty() ? QString() : ValueIndent + value);
            item->setTextAlignment(m_valueAlignment | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled);
            m_panel->setItem(row, column++, item);
        }
    }
    m_notes->setPlainText(detail.notes());
    // Every element in sight.
    m_panel->setMinimumHeight(m_panel->horizontalHeader()->sizeHint().height() +
                              detail.rowCount() * m_panel->verticalHeader()->defaultSectionSize() +
                              2 * m_panel->frameWidth());
}
