#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

namespace controls
{

// Shows which control has the keyboard focus by its caption: while `watched` has the focus,
// the text of `coloured` (its label, or the control itself) is red; otherwise black.
class FocusHighlight : public QObject
{
    Q_OBJECT

public:
    // Lives as long as `watched`.
    static FocusHighlight* attach(QWidget* watched, QWidget* coloured);

    static QColor highlightColour() { return Qt::red; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusHighlight(QWidget* watched, QWidget* coloured);
    void colour(bool focused);

    QPointer<QWidget> m_coloured;
};

// A caption beside a control that has none of its own. A click on it acts on its partner:
// a check box is toggled, anything else takes the focus; the caption turns red while its
// partner has the focus.
class FocusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FocusLabel(QWidget* parent = nullptr);
    void setPartner(QWidget* partner);
    QWidget* partner() const { return m_partner; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> m_partner;
};

} // namespace controls
