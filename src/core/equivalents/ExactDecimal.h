#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace equivalents
{

// A percentage of an element as a decimal number held exactly (digits and a decimal exponent),
// so that widening a typed limit by a tolerance gives the bound a person would compute: 0.2
// lowered by 10 per cent is 0.18, not a binary fraction just below it that would refuse a
// stored 0.18.
class ExactDecimal
{
public:
    ExactDecimal() = default;

    // The leading number of a limit as typed ("0,20", "1.5", "12,"); nullopt when there is none.
    static std::optional<ExactDecimal> fromTyped(const QString& typed);

    // This value times (100 + percent) / 100; percent may be negative.
    ExactDecimal scaledByPercent(int percent) const;
    // Rounded to at most `digits` significant digits, away from `towards`: a lower bound is
    // rounded down and an upper bound up, so the rounding never refuses a value the exact bound
    // admits.
    enum class Rounding { Down, Up };
    ExactDecimal roundedTo(int digits, Rounding rounding) const;

    // Plain decimal text with a full stop and no trailing zeros: "0.18", "2", "0.765".
    QString text() const;
    double toDouble() const;
    bool isZero() const { return m_digits == 0; }

private:
    ExactDecimal(qint64 digits, int scale) : m_digits(digits), m_scale(scale) {}
    void normalise();

    qint64 m_digits = 0; // the value is m_digits × 10^-m_scale, never negative
    int m_scale = 0;
};

} // namespace equivalents
