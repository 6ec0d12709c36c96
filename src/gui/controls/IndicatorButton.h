#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace controls
{

// What the program's own option button and check box have in common: a state picture beside
// a caption, a value, a caption colour, and a click from the mouse (on the picture, the caption
// or anywhere on the control) or from the space bar. The pictures are drawn by the style, so
// they stay sharp at any screen scale.
class IndicatorButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Value READ value WRITE setValue)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)

public:
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool value() const { return m_value; }
    void setValue(bool value);
    // An invalid colour follows the container's text colour.
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();

protected:
    enum class Picture { Option, CheckBox };
    IndicatorButton(Picture picture, QWidget* parent);

    // What a click does before `clicked` is raised.
    virtual void beforeClick() {}

    virtual QRect pictureRect() const = 0;
    virtual QRect captionRect() const = 0;
    virtual Qt::Alignment captionAlignment() const { return Qt::AlignLeft | Qt::AlignVCenter; }
    // Filled behind the picture and caption before they are drawn; nothing by default.
    virtual void paintBack(QPainter&) {}
    // The side of the square picture.
    int pictureSide() const;
    // The distance from the picture's edge to where the caption starts.
    int captionIndent() const;
    int captionHeight() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void click();

    Picture m_picture;
    QString m_caption;
    bool m_value = false;
    QColor m_foreColor;
    bool m_pressed = false;
};

} // namespace controls
