/*
 * Shows two counter labels in a row, records then marked, with a fixed gap between them and a
 * stretch after them; showCounts takes both texts from the command set each time it is called.
 */
#include "CounterRow.h"

#include "results/CommandSet.h"

#include <QHBoxLayout>
#include <QLabel>

namespace
{

// The name passed in becomes the label's object name, so it can be found by name; blue changes
// only the text colour.
QLabel* counterLabel(const QString& name, bool blue, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    if (blue)
        label->setStyleSheet(QStringLiteral("color: #0000ff;"));
    return label;
}

} // namespace

CounterRow::CounterRow(const QString& recordsName, const QString& markedName, QWidget* parent)
    : QWidget(parent), m_records(counterLabel(recordsName, false, this)),
      m_marked(counterLabel(markedName, true, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_records);
    layout->addSpacing(24);
    layout->addWidget(m_marked);
    layout->addStretch();
}

void CounterRow::showCounts(const results::CommandSet& commands, bool compact)
{
    m_records->setText(commands.recordCounterText(compact));
    m_marked->setText(commands.markedCounterText(compact));
}

QString CounterRow::recordText() const
{
    return m_records->text();
}

QString CounterRow::markedText() const
{
    return m_marked->text();
}
