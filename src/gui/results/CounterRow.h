#pragma once

#include <QWidget>

class QLabel;

namespace results
{
class CommandSet;
}

// The two counters of a result window side by side: "Záznam : 3 / 120" and, in blue,
// "Označeno : 1 / 120".
class CounterRow : public QWidget
{
    Q_OBJECT
public:
    CounterRow(const QString& recordsName, const QString& markedName, QWidget* parent);

    // compact drops the blanks around "/".
    void showCounts(const results::CommandSet& commands, bool compact);
    QString recordText() const;
    QString markedText() const;

private:
    QLabel* m_records;
    QLabel* m_marked;
};
