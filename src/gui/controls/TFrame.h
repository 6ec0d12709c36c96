#pragma once

#include <QColor>
#include <QWidget>

namespace controls
{

// The program's group frame: an etched border (a dark and a light line side by side) round the
// control, broken where the caption stands at the top. A layout set on the frame places its
// contents inside the border.
class TFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int ShadowStyle READ shadowStyle WRITE setShadowStyle)
    Q_PROPERTY(int BackStyle READ backStyle WRITE setBackStyle)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)

public:
    enum CaptionPlace { CaptionLeft = 0, CaptionRight = 1, CaptionCentre = 2 };

    explicit TFrame(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // 0: the caption 400 twips from the left; 1: 400 twips from the right; 2: centred. Other
    // values are refused.
    int alignment() const { return m_alignment; }
    bool setAlignment(int alignment);
    // Kept with the caption; the border looks the same whatever its value.
    int shadowStyle() const { return m_shadowStyle; }
    void setShadowStyle(int style) { m_shadowStyle = style; }
    // 0 lets the container show through, 1 fills the frame with BackColor.
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    // Invalid colours follow the container's palette.
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);

    // Where the caption stands; empty without a caption.
    QRect captionRect() const;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Distance of the outer border line from the edges.
    int borderInset() const;
    int captionLine() const;
    void updateMargins();

    QString m_caption;
    int m_alignment = CaptionLeft;
    int m_shadowStyle = 0;
    int m_backStyle = 0;
    QColor m_foreColor;
    QColor m_backColor;
};

} // namespace controls
