/*
 * Holds a typed percentage as an integer of digits and a decimal scale, and widens, rounds and
 * prints it with integer arithmetic only. normalise runs after every change, so a nonzero value
 * never keeps trailing zeros in its fraction, and zero always has scale 0.
 */
#include "equivalents/ExactDecimal.h"

#include "equivalents/CompositionEntry.h"

namespace equivalents
{
namespace
{

// More digits than a typed percentage has; keeps every product far from the limits of 64 bits.
constexpr int MaxTypedDigits = 12;

// Ten to the exponent by repeated multiplication; exponent 0 gives 1.
qint64 powerOfTen(int exponent)
{
    qint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

// Zero has no digits and gives 0.
int digitCount(qint64 value)
{
    int count = 0;
    for (; value > 0; value /= 10)
        ++count;
    return count;
}

} // namespace

// Example: "0,20" splits into whole "0" and fraction "20", digits "020" become "20", giving 20 at
// scale 2, which normalises to 2 at scale 1, that is 0.2.
std::optional<ExactDecimal> ExactDecimal::fromTyped(const QString& typed)
{
    const QString number = leadingNumber(typed);
    if (number.isEmpty())
        return std::nullopt;
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    const QString whole = comma < 0 ? number : number.left(comma);
    QString fraction = comma < 0 ? QString() : number.mid(comma + 1);
    QString digits = whole + fraction;
    // Leading zeros are removed so they do not count toward MaxTypedDigits; at least one digit
    // always stays.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Digits beyond what a percentage can mean are cut from the fraction.
    const qsizetype excess = digits.size() - MaxTypedDigits;
    if (excess > 0) {
        digits.chop(std::min(excess, fraction.size()));
        fraction.chop(std::min(excess, fraction.size()));
    }
    ExactDecimal value;
    for (const QChar c : digits.left(MaxTypedDigits))
        value.m_digits = value.m_digits * 10 + (c.unicode() - '0');
    value.m_scale = static_cast<int>(fraction.size());
    value.normalise();
    return value;
}

ExactDecimal ExactDecimal::scaledByPercent(int percent) const
{
    // Example: 0.2 (2, scale 1) with -10 gives 2 × 90 = 180 at scale 3, which normalises to 18 at
    // scale 2, that is 0.18; a percent below -100 would make it negative, so it is clamped to 0.
    ExactDecimal result(m_digits * (100 + percent), m_scale + 2);
    if (result.m_digits < 0)
        result.m_digits = 0;
    result.normalise();
    return result;
}

// Only fraction digits are cut. Example: 0.765 to 2 digits Up gives excess 1, kept 76 and
// remainder 5, so 0.77; Down gives 0.76.
ExactDecimal ExactDecimal::roundedTo(int digits, Rounding rounding) const
{
    const int excess = digitCount(m_digits) - digits;
    if (excess <= 0 || m_scale <= 0)
        return *this;
    const int cut = std::min(excess, m_scale);
    const qint64 unit = powerOfTen(cut);
    qint64 kept = m_digits / unit;
    if (rounding == Rounding::Up && m_digits % unit != 0)
        ++kept;
    ExactDecimal result(kept, m_scale - cut);
    result.normalise();
    return result;
}

void ExactDecimal::normalise()
{
    if (m_digits == 0) {
        m_scale = 0;
        return;
    }
    while (m_scale > 0 && m_digits % 10 == 0) {
        m_digits /= 10;
        --m_scale;
    }
}

// Example: 5 at scale 3 is padded to "0005" and printed as "0.005".
QString ExactDecimal::text() const
{
    QString digits;
    for (qint64 v = m_digits; v > 0; v /= 10)
        digits.prepend(QChar(u'0' + static_cast<int>(v % 10)));
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    if (m_scale == 0)
        return digits;
    if (digits.size() <= m_scale)
        digits = QString(m_scale - digits.size() + 1, QLatin1Char('0')) + digits;
    return digits.left(digits.size() - m_scale) + QLatin1Char('.') + digits.right(m_scale);
}

double ExactDecimal::toDouble() const
{
    // Read back from the text, as the server reads the bound from the statement.
    return text().toDouble();
}

} // namespace equivalents
