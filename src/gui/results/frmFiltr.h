#pragma once

#include "FindFilterDialog.h"

// The filter dialog `frmFiltr`: the rows of the table shown that meet the fields become the
// window's next history step.
class frmFiltr : public FindFilterDialog
{
    Q_OBJECT
public:
    explicit frmFiltr(ResultWindowBase& window);

protected:
    void acceptCondition(const QString& condition) override;
};
