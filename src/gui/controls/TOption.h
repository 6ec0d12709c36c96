#pragma once

#include "controls/IndicatorButton.h"

namespace controls
{

// The program's option button: a click turns it on (when it was off) and is then reported.
// It never turns other option buttons off; the window that holds them does.
class TOption : public IndicatorButton
{
    Q_OBJECT

public:
    explicit TOption(QWidget* parent = nullptr);

protected:
    void beforeClick() override { setValue(true); }
    QRect pictureRect() const override;
    QRect captionRect() const override;
};

} // namespace controls
