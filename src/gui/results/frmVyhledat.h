#pragma once

#include "FindFilterDialog.h"

// The find dialog `frmVyhledat`: finds the rows of the table shown that meet the fields, in the
// order the window shows them, and hands them to the window's find; the window then goes from
// one found row to the next. Nothing found closes it with text 501.
class frmVyhledat : public FindFilterDialog
{
    Q_OBJECT
public:
    explicit frmVyhledat(ResultWindowBase& window);

    void reject() override;

protected:
    void acceptCondition(const QString& condition) override;
};
