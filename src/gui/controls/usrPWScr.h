#pragma once

#include <QFrame>
#include <QPixmap>

class QScrollBar;

namespace controls
{

// The program's scrolling picture view: the picture sits in a visible area with a horizontal
// and a vertical scroll bar, each shown only when the picture is larger than the area in that
// direction. Each scroll step moves the picture by 200 twips.
class usrPWScr : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)

public:
    explicit usrPWScr(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    QScrollBar* horizontalBar() const { return m_horizontal; }
    QScrollBar* verticalBar() const { return m_vertical; }
    // The area that shows the picture; its key and mouse events are the picture's.
    QWidget* pictureArea() const { return m_area; }
    // Where the picture's top left corner stands in the picture area (0 or negative).
    QPoint pictureOrigin() const;

    // The design size: 4800 × 3600 twips.
    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    int step() const;
    // The picture's size in this widget's pixels.
    QSize pictureSize() const;

    QPixmap m_picture;
    QWidget* m_area;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
};

} // namespace controls
