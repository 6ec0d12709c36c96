#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// The detail pane's picture of an equivalent by composition: for every entered element the
// source grade's range and the found grade's range as two bars on one scale, so that the
// difference is seen, not read. A limit of 0 means "not given": a range without a minimum
// starts at 0, one without a maximum is drawn as a short mark at its minimum.
class CompositionBars : public QWidget
{
    Q_OBJECT
public:
    struct Element {
        QString symbol;
        double sourceMinimum = 0;
        double sourceMaximum = 0;
        double foundMinimum = 0;
        double foundMaximum = 0;
    };
    enum class Bar { Source, Found };

    explicit CompositionBars(QWidget* parent = nullptr);

    void setElements(std::vector<Element> elements);
    const std::vector<Element>& elements() const { return m_elements; }
    // Where the bar of an element is drawn; empty when the range gives nothing to draw.
    QRect barRect(int element, Bar bar) const;
    static QColor colour(Bar bar);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;
    int labelWidth() const;

    std::vector<Element> m_elements;
};
