/*
 * Converts a window's position and state to and from two stored text forms, and places a small
 * window beside another. parseFormPosition and formatFormPosition handle the "left,top" form in
 * twips, converting through pixelsFromTwips and twipsFromPixels with the screen's logical dpi.
 * formatFormGeometry and parseFormGeometry handle the "state x,y,w,h" form in logical pixels and
 * share the StateWords table, so each state and its word stay paired in both directions.
 * besideWindow is separate, plain rectangle arithmetic.
 */
#include "app/WindowPosition.h"

#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <array>

namespace app
{

namespace
{

// At 96 dpi, 1500 twips give 1500 * 96 / 1440 = 100 pixels.
constexpr double TwipsPerInch = 1440.0;

struct StateWord {
    WindowPlacement::State state;
    const char* word;
};
// If a state were missing here, formatFormGeometry would write "normal" for it and
// parseFormGeometry would reject its word.
constexpr std::array<StateWord, 3> StateWords{{
    {WindowPlacement::State::Normal, "normal"},
    {WindowPlacement::State::Maximized, "maximized"},
    {WindowPlacement::State::Minimized, "minimized"},
}};

// A number that cannot be read counts as 0, as an empty edge does.
int edgeFrom(QStringView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

int pixelsFromTwips(int twips, double logicalDpi)
{
    return qRound(twips * logicalDpi / TwipsPerInch);
}

int twipsFromPixels(int pixels, double logicalDpi)
{
    // Both conversions round to the nearest whole unit, so a round trip can land a unit off. For
    // example, 100 pixels at 120 dpi give 1200 twips.
    return qRound(pixels * TwipsPerInch / logicalDpi);
}

RestoredPosition parseFormPosition(const QString& stored, double logicalDpi)
{
    // Only the first comma splits the text. "1500,750" at 96 dpi gives (100,50), "1500" gives left
    // 1500 and top 0, and "abc" gives 0,0, which means maximised.
    const qsizetype comma = stored.indexOf(QLatin1Char(','));
    const QStringView text(stored);
    const int left = edgeFrom(comma < 0 ? text : text.left(comma));
    const int top = comma < 0 ? 0 : edgeFrom(text.mid(comma + 1));
    // A default RestoredPosition has maximized set to true.
    if (left == 0 && top == 0)
        return RestoredPosition{};
    return RestoredPosition{
        false, QPoint(pixelsFromTwips(left, logicalDpi), pixelsFromTwips(top, logicalDpi))};
}

std::optional<QString> formatFormPosition(const WindowPlacement& placement)
{
    switch (placement.state) {
    case WindowPlacement::State::Minimized:
        return std::nullopt;
    case WindowPlacement::State::Maximized:
        return QStringLiteral("0,0");
    case WindowPlacement::State::Normal:
        break;
    }
    return QStringLiteral("%1,%2")
        .arg(twipsFromPixels(placement.topLeft.x(), placement.logicalDpi))
        .arg(twipsFromPixels(placement.topLeft.y(), placement.logicalDpi));
}

QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available)
{
    // QRect::right() is left + width - 1, hence the +1s. For an anchor ending at x 1799 on a
    // 1920-wide area with a 300-wide window, 1800 + 300 overflows, so the window goes left of the
    // anchor. If that is off the area too, it goes to 1620, over the anchor's right edge.
    int left = anchor.right() + 1;
    if (left + size.width() > available.right() + 1)
        left = anchor.left() - size.width();
    if (left < available.left())
        left = available.right() + 1 - size.width();
    // This keeps the left edge inside the area when the window is wider than the area.
    left = std::max(available.left(), left);
    // This is the lowest top that still shows the window's bottom. The max keeps it at the area's
    // top when the window is taller than the area.
    const int lowest = std::max(available.top(), available.bottom() + 1 - size.height());
    return {left, std::clamp(anchor.top(), available.top(), lowest)};
}

std::optional<QString> formatFormGeometry(const WindowPlacement& placement)
{
    const QRect& normal = placement.normalGeometry;
    if (normal.isEmpty())
        return std::nullopt;
    const char* word = "normal";
    for (const StateWord& each : StateWords)
        if (each.state == placement.state)
            word = each.word;
    return QStringLiteral("%1 %2,%3,%4,%5")
        .arg(QLatin1String(word))
        .arg(normal.x())
        .arg(normal.y())
        .arg(normal.width())
        .arg(normal.height());
}

std::optional<WindowPlacement> parseFormGeometry(const QString& stored)
{
    // The pattern is compiled once. The position may be negative; the size may not, and each
    // number has at most six digits.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([a-z]+)\\s+(-?\\d{1,6}),(-?\\d{1,6}),(\\d{1,6}),(\\d{1,6})\\s*$"));
    const QRegularExpressionMatch match = form.match(stored);
    if (!match.hasMatch())
        return std::nullopt;
    WindowPlacement placement;
    bool known = false;
    for (const StateWord& each : StateWords) {
        if (match.captured(1) == QLatin1String(each.word)) {
            placement.state = each.state;
            known = true;
        }
    }
    placement.normalGeometry = QRect(match.captured(2).toInt(), match.captured(3).toInt(),
                                     match.captured(4).toInt(), match.captured(5).toInt());
    // An unknown state word or a zero size rejects the whole text instead of guessing.
    if (!known || placement.normalGeometry.isEmpty())
        return std::nullopt;
    placement.topLeft = placement.normalGeometry.topLeft();
    return placement;
}

} // namespace app
