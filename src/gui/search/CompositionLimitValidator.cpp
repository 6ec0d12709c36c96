/*
 * Takes a change only as retypeChange rewrites it from the last accepted text, which the result
 * then replaces as the baseline.
 */
#include "CompositionLimitValidator.h"

#include "equivalents/CompositionTyping.h"

QValidator::State CompositionLimitValidator::validate(QString& input, int& pos) const
{
    if (input == m_accepted)
        return Acceptable;
    const equivalents::CellEdit typed = equivalents::retypeChange(m_accepted, input, pos);
    if (typed.text == m_accepted)
        return Invalid; // nothing that came in was taken
    input = typed.text;
    pos = typed.end;
    m_accepted = typed.text;
    return Acceptable;
}
