/*
 * Holds a composition's element limits in the order of the database kind's element list and
 * derives from them what the writers need. It builds an identity string that lets equal
 * compositions share one number, the degree of alloying, the max/min sign of a one-sided limit,
 * and limits parsed from text with their number of decimals. The alloy class follows one rule for
 * the ferrous kind and another for every other kind.
 */
#include "demo/Composition.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace demo
{
namespace
{

// Counts the digits after the first point: "99.50" gives 2, "0.17" gives 2 and "5" gives 0.
int decimalsOf(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// The content that counts for the class: the upper limit, or the lower one when only that is
// given.
double representative(const ElementLimit& e)
{
    return e.maximum != 0 ? e.maximum : e.minimum;
}

// Limits above which an element makes a steel alloyed.
double unalloyedLimit(const QString& element)
{
    static const QHash<QString, double> limits = {
        {QStringLiteral("Mn"), 1.65}, {QStringLiteral("Si"), 0.60}, {QStringLiteral("Cr"), 0.30},
        {QStringLiteral("Ni"), 0.30}, {QStringLiteral("Mo"), 0.08}, {QStringLiteral("Cu"), 0.40},
        {QStringLiteral("V"), 0.10},  {QStringLiteral("W"), 0.30},  {QStringLiteral("Co"), 0.30},
        {QStringLiteral("Ti"), 0.05}, {QStringLiteral("Nb"), 0.06}, {QStringLiteral("Al"), 0.30},
        {QStringLiteral("Pb"), 0.40}, {QStringLiteral("Zr"), 0.05}};
    return limits.value(element, -1);
}

int steelClass(const Composition& c)
{
    // The constructor sizes elements from this same list, so index i names the same element in
    // both.
    const QStringList& symbols = data::elementList(c.kind);
    bool alloyed = false;
    double alloying = 0;
    for (int i = 0; i < symbols.size(); ++i) {
        const double limit = unalloyedLimit(symbols[i]);
        if (limit < 0)
            continue;
        const double content = representative(c.elements[static_cast<size_t>(i)]);
        alloying += content;
        // One element at or over its limit makes the class 2; for example, Mn with a maximum of
        // 1.80 against 1.65. Elements missing from the limit table count neither in this test nor
        // in the sum.
        alloyed = alloyed || content >= limit;
    }
    // If the listed elements' contents sum to more than 5, the class is 3, whatever the single
    // limits are.
    if (alloying > 5)
        return 3;
    return alloyed ? 2 : 1;
}

// Non-ferrous: a base metal of 99 % or more is unalloyed; otherwise the sum of the other
// elements' limits decides.
int nonFerrousClass(const Composition& c)
{
    double alloying = 0;
    for (const ElementLimit& e : c.elements) {
        if (e.balance)
            continue;
        // The first non-balance element with a minimum of 99 or more returns class 1 at once,
        // before the rest are summed.
        if (e.minimum >= 99)
            return 1;
        alloying += e.minimum != 0 ? e.minimum : 0;
    }
    return alloying > 5 ? 3 : 2;
}

} // namespace

Composition::Composition(data::DatabaseKind databaseKind)
    : kind(databaseKind), elements(static_cast<size_t>(data::elementList(databaseKind).size()))
{
}

bool Composition::isEmpty() const
{
    return std::none_of(elements.begin(), elements.end(),
                        [](const ElementLimit& e) { return e.isGiven(); }) &&
           othersEach == 0 && othersTotal == 0;
}

QString Composition::identity() const
{
    QString id;
    for (const ElementLimit& e : elements)
        id += QStringLiteral("%1/%2/%3/%4;")
                  .arg(e.minimum)
                  .arg(e.maximum)
                  .arg(e.decimals)
                  .arg(e.balance);
    // The note belongs to the identity, so equal limits with different notes get different
    // numbers.
    id += QStringLiteral("%1/%2/%3|").arg(othersEach).arg(othersTotal).arg(othersDecimals);
    return id + note;
}

int alloyClass(const Composition& composition)
{
    return composition.kind == data::DatabaseKind::Ferrous ? steelClass(composition)
                                                           : nonFerrousClass(composition);
}

QVariant limitSign(const ElementLimit& e)
{
    if (e.minimum == 0 && e.maximum != 0)
        return QStringLiteral("max");
    if (e.minimum != 0 && e.maximum == 0)
        return QStringLiteral("min");
    return {};
}

ElementLimit parseLimits(const QString& minimum, const QString& maximum)
{
    ElementLimit e;
    // A minimum of "rem", in any letter case, marks the balance element; its limits stay 0 and the
    // maximum text is not read.
    if (minimum.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) {
        e.balance = true;
        return e;
    }
    e.minimum = minimum.toDouble();
    e.maximum = maximum.toDouble();
    // Decimals follow the longer of the two texts and are capped at 6: "0.17" and "0.225" give 3.
    e.decimals = std::min(6, std::max(decimalsOf(minimum), decimalsOf(maximum)));
    return e;
}

} // namespace demo
