#pragma once

#include "controls/IndicatorButton.h"

namespace controls
{

// The program's check box. A click on the box, the caption or the control is reported; the
// window that holds it decides whether the value changes.
class TCheckBox : public IndicatorButton
{
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ backStyle WRITE setBackStyle)
    Q_PROPERTY(int Alignment READ alignment WRITE setAlignment)

public:
    enum BoxSide { BoxLeft = 0, BoxRight = 1 };
    enum BackStyles { Transparent = 0, Opaque = 1 };

    explicit TCheckBox(QWidget* parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    // 0 lets the container show through, 1 fills the control with BackColor.
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    // 0: the box at the left, the caption after it; 1: the box at the right, the caption
    // right-aligned before it. Any other value is refused and the alignment stays.
    int alignment() const { return m_alignment; }
    bool setAlignment(int alignment);

protected:
    QRect pictureRect() const override;
    QRect captionRect() const override;
    Qt::Alignment captionAlignment() const override;
    void paintBack(QPainter& painter) override;

private:
    QColor m_backColor = Qt::white;
    int m_backStyle = Opaque;
    int m_alignment = BoxLeft;
};

} // namespace controls
