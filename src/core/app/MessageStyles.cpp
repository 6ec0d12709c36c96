/*
 * Maps each message-box style number to its icon, buttons and design width, and computes the
 * layout in twips. messageStyle supplies the style, and messageTextWidth gives the width at which
 * the caller measures the text. layoutMessage then widens the box for wide buttons or a long
 * caption and places the icon, label and buttons. The caption choice and the style-9 focus button
 * are separate helpers.
 */
#include "app/MessageStyles.h"

#include <algorithm>

namespace app
{

namespace
{

constexpr int ButtonWidth = 1000;
constexpr int WideButtonWidth = 1600; // the database kinds of style 9 need the room
constexpr int ButtonHeight = 375;
constexpr int ButtonsAboveBottom = 500;
constexpr int BoxWidth = 3725;
constexpr int RecordsBoxWidth = 3975;
constexpr int DatabaseBoxWidth = 5175;
constexpr int Margin = 100;
constexpr int IconSize = 480;
constexpr int TextLeftBesideIcon = 750;
constexpr int RowLeft = 240; // first of three buttons
constexpr int RowGap = 200;  // between buttons of a row
constexpr int RowRightMargin = 335;
// The box's outer height is the label's plus 1200 (no icon) or 1600 twips; the caption bar and
// frame take this much of it.
constexpr int FrameHeight = 390;

// The single OK button, control Command1, returning answer::Ok.
MessageButton ok()
{
    return {QStringLiteral("Command1"), 236_txt, answer::Ok, ButtonWidth};
}
MessageButton cancel()
{
    return {QStringLiteral("Command2"), 333_txt, answer::Cancel, ButtonWidth};
}
// One button of a row of three. Its control is named Command3(index).
MessageButton row(int index, TextId caption, int result, int width)
{
    return {QStringLiteral("Command3(%1)").arg(index), caption, result, width};
}

} // namespace

MessageStyle messageStyle(int style)
{
    using I = MessageIcon;
    switch (style) {
    case 2:
        return {2, I::Question, {ok(), cancel()}, BoxWidth};
    case 3:
        return {3, I::Information, {ok()}, BoxWidth};
    case 4:
        return {4, I::Information, {ok(), cancel()}, BoxWidth};
    case 5:
        return {5, I::Critical, {ok()}, BoxWidth};
    case 6:
        return {6, I::Critical, {ok(), cancel()}, BoxWidth};
    case 7:
        return {7,
                I::None,
                {row(0, 413_txt, answer::First, ButtonWidth),
                 row(1, 414_txt, answer::Second, ButtonWidth),
                 row(2, 333_txt, answer::Cancel, ButtonWidth)},
                RecordsBoxWidth};
    case 8:
        return {8,
                I::Question,
                {{QStringLiteral("Command1"), 676_txt, answer::Yes, ButtonWidth},
                 {QStringLiteral("Command2"), 677_txt, answer::Cancel, ButtonWidth}},
                BoxWidth};
    case 9:
        return {9,
                I::Question,
                {row(0, 528_txt, answer::First, WideButtonWidth),
                 row(1, 529_txt, answer::Second, WideButtonWidth),
                 row(2, 333_txt, answer::Cancel, ButtonWidth)},
                DatabaseBoxWidth,
                true};
    // Covers 0 and every number outside 2 to 9. The returned style field is always 1.
    default:
        return {1, I::None, {ok()}, BoxWidth};
    }
}

int messageTextWidth(const MessageStyle& style)
{
    const bool icon = style.icon != MessageIcon::None;
    // For BoxWidth 3725, the label is 3725 − 850 = 2875 wide beside an icon, and 3725 − 200 = 3525
    // without one.
    return style.designWidth - (icon ? TextLeftBesideIcon + Margin : 2 * Margin);
}

MessageLayout layoutMessage(const MessageStyle& style, int textHeight,
                            const QList<int>& neededButtonWidths, int minimumWidth)
{
    QList<int> widths;
    for (int i = 0; i < style.buttons.size(); ++i) {
        // A button with no entry in neededButtonWidths keeps its design width.
        const int needed = i < neededButtonWidths.size() ? neededButtonWidths.at(i) : 0;
        widths << std::max(style.buttons.at(i).designWidth, needed);
    }

    const bool rowOfThree = style.buttons.size() == 3;
    int width = std::max(style.designWidth, minimumWidth);
    if (rowOfThree) {
        int right = RowLeft;
        for (int w : widths)
            right += w + RowGap;
        // Style 9 gives 240 + 1800 + 1800 + 1200 − 200 + 335 = 5175, exactly DatabaseBoxWidth.
        // Style 7 gives 240 + 3 × 1200 − 200 + 335 = 3975, exactly RecordsBoxWidth. Only wider
        // captions or minimumWidth enlarge these boxes.
        width = std::max(width, right - RowGap + RowRightMargin);
    } else if (!widths.isEmpty()) {
        // One button in the middle, or two either side of it.
        const int widest = *std::max_element(widths.begin(), widths.end());
        // One 1000-wide button needs half = 500, so a box of at least 1200. Two such buttons need
        // half = 1200, so a box of at least 2600.
        const int half = widths.size() == 1 ? widest / 2 : RowGap + widest;
        width = std::max(width, 2 * (half + Margin));
    }

    const bool icon = style.icon != MessageIcon::None;
    MessageLayout layout;
    const int textLeft = icon ? TextLeftBesideIcon : Margin;
    const int textWidth = width - textLeft - Margin;
    layout.text = QRect(textLeft, Margin, textWidth, textHeight);
    if (icon)
        layout.icon = QRect(Margin, Margin, IconSize, IconSize);
    // A 500-twip label with an icon gives 500 + 1600 − 390 = 1710 client height.
    const int height = textHeight + (icon ? 1600 : 1200) - FrameHeight;
    layout.client = QSize(width, height);

    // Buttons start 500 twips above the client bottom, for example at 1210 when the height is
    // 1710.
    const int top = height - ButtonsAboveBottom;
    if (rowOfThree) {
        int left = RowLeft;
        for (int w : widths) {
            layout.buttons << QRect(left, top, w, ButtonHeight);
            left += w + RowGap;
        }
    } else if (widths.size() == 2) {
        // Either side of the middle, as far apart as the designed 1200 and 200 twips.
        layout.buttons << QRect(width / 2 - RowGap - widths.at(0), top, widths.at(0), ButtonHeight)
                       << QRect(width / 2 + RowGap, top, widths.at(1), ButtonHeight);
    } else if (widths.size() == 1) {
        // A single 1000-wide button in a 3725-wide box is centred at left 1862 − 500 = 1362.
        layout.buttons << QRect(width / 2 - widths.at(0) / 2, top, widths.at(0), ButtonHeight);
    }
    return layout;
}

QString messageBoxCaption(const QString& given, const QString& activeWindowCaption,
                          const QString& mainWindowCaption)
{
    if (!given.isEmpty())
        return given;
    // An empty active caption also falls back to the main window's caption.
    if (activeWindowCaption.isEmpty() ||
        activeWindowCaption.startsWith(QLatin1String("Form"), Qt::CaseInsensitive))
        return mainWindowCaption;
    return activeWindowCaption;
}

int databaseKindFocusButton(data::DatabaseChoice databaze)
{
    // Every choice other than NonFerrous focuses button 0.
    return databaze == data::DatabaseChoice::NonFerrous ? 1 : 0;
}

} // namespace app
