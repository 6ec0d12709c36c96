#include "widgets/CaptionWidth.h"

#include <QFontMetrics>
#include <QWidget>

namespace
{

// Frame icon and buttons, pixels.
constexpr int FrameButtons = 120;
// Caption fonts of window managers run up to this much wider than the program's bold font.
constexpr double CaptionFontSpread = 1.3;

} // namespace

int widthForCaption(const QWidget* window, const QString& caption)
{
    QFont bold = window->font();
    bold.setBold(true);
    return qRound(QFontMetrics(bold).horizontalAdvance(caption) * CaptionFontSpread) + FrameButtons;
}
