#include "app/WindowPosition.h"

#include <QtMath>

namespace app
{

namespace
{

constexpr double TwipsPerInch = 1440.0;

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
    return qRound(pixels * TwipsPerInch / logicalDpi);
}

RestoredPosition parseFormPosition(const QString& stored, double logicalDpi)
{
    const qsizetype comma = stored.indexOf(QLatin1Char(','));
    const QStringView text(stored);
    const int left = edgeFrom(comma < 0 ? text : text.left(comma));
    const int top = comma < 0 ? 0 : edgeFrom(text.mid(comma + 1));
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

} // namespace app
