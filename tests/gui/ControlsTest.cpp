// The program's own controls: option button, check box, frame and picture view.

#include "controls/PictureScrollLayout.h"
#include "controls/TCheckBox.h"
#include "controls/TFrame.h"
#include "controls/TOption.h"
#include "controls/Twips.h"
#include "controls/usrPWScr.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

using controls::TCheckBox;
using controls::TFrame;
using controls::TOption;
using controls::usrPWScr;

// The colour of a point of what the widget shows.
QColor colourAt(QWidget& widget, const QPoint& point)
{
    return widget.grab().toImage().pixelColor(point * widget.devicePixelRatioF());
}

// The leftmost column (in the widget's pixels) that shows something of the caption's blue;
// -1 for none. Smoothed text mixes its colour with the background, so "mostly blue" counts.
int firstBlueColumn(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const qreal ratio = widget.devicePixelRatioF();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 120 && c.green() < 120)
                return static_cast<int>(x / ratio);
        }
    }
    return -1;
}

// Whether anything but the white background is drawn between these columns.
bool drawnBetween(QWidget& widget, int fromX, int toX)
{
    const QImage image = widget.grab().toImage();
    const qreal ratio = widget.devicePixelRatioF();
    for (int x = static_cast<int>(fromX * ratio); x < static_cast<int>(toX * ratio); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
    }
    return false;
}

TEST(TOption, ClickTurnsItOnAndAnOptionAlreadyOnStillReportsTheClick)
{
    TOption option;
    option.setCaption(QStringLiteral("HTML"));
    option.resize(option.sizeHint());
    QSignalSpy clicks(&option, &TOption::clicked);

    // The clicks land on the picture, on the caption and on the empty right end.
    for (const QPoint at : {QPoint(3, option.height() / 2), QPoint(option.width() / 2, 3),
                            QPoint(option.width() - 2, option.height() - 2)}) {
        QTest::mouseClick(&option, Qt::LeftButton, {}, at);
        EXPECT_TRUE(option.value());
    }
    EXPECT_EQ(clicks.size(), 3);

    // Watching the value at the moment of the click: the window reads it there.
    QList<bool> seen;
    QObject::connect(&option, &TOption::clicked, [&] { seen << option.value(); });
    option.setValue(false);
    QTest::mouseClick(&option, Qt::LeftButton);
    QTest::keyClick(&option, Qt::Key_Space);
    EXPECT_EQ(seen, (QList<bool>{true, true}));

    // It never turns itself off.
    QTest::mouseClick(&option, Qt::LeftButton);
    EXPECT_TRUE(option.value());

    option.setEnabled(false);
    option.setValue(false);
    QTest::mouseClick(&option, Qt::LeftButton);
    EXPECT_FALSE(option.value());
    EXPECT_EQ(clicks.size(), 6);
}

TEST(TOption, ReleasingOutsideTheControlIsNoClick)
{
    TOption option;
    option.setCaption(QStringLiteral("RTF"));
    option.resize(option.sizeHint());
    QSignalSpy clicks(&option, &TOption::clicked);
    QTest::mousePress(&option, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&option, Qt::LeftButton, {}, QPoint(option.width() + 40, 5));
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_FALSE(option.value());
    QTest::mouseClick(&option, Qt::RightButton);
    EXPECT_EQ(clicks.size(), 0);
}

TEST(TCheckBox, ClickIsReportedAndTheWindowDecidesTheValue)
{
    TCheckBox box;
    box.setCaption(QStringLiteral("CZE"));
    box.resize(box.sizeHint());
    QSignalSpy clicks(&box, &TCheckBox::clicked);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, box.height() / 2));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 3);
    EXPECT_FALSE(box.value());
    box.setValue(true);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.value());
    EXPECT_EQ(clicks.size(), 4);
}

TEST(TCheckBox, AlignmentPutsTheBoxLeftOrRightAndRefusesOtherValues)
{
    TCheckBox box;
    box.setCaption(QStringLiteral("WWWWWWWW"));
    box.setForeColor(QColor(0, 0, 255));
    box.setBackColor(Qt::white);
    box.resize(box.sizeHint().width() + 80, box.sizeHint().height());

    EXPECT_EQ(box.alignment(), TCheckBox::BoxLeft);
    const int indent = controls::twips(box, 300);
    const int side = controls::twips(box, 200);
    // The box at the left edge, the caption just after it, the right end empty.
    EXPECT_TRUE(drawnBetween(box, 0, side));
    EXPECT_GE(firstBlueColumn(box), indent);
    EXPECT_LT(firstBlueColumn(box), indent + 8);
    EXPECT_FALSE(drawnBetween(box, box.width() - side, box.width()));

    EXPECT_TRUE(box.setAlignment(TCheckBox::BoxRight));
    // The box at the right edge; the caption ends before it, so the left end is empty.
    EXPECT_TRUE(drawnBetween(box, box.width() - side, box.width()));
    EXPECT_FALSE(drawnBetween(box, 0, side));
    EXPECT_GT(firstBlueColumn(box), indent + 40);

    for (const int refused : {2, -1, 7}) {
        EXPECT_FALSE(box.setAlignment(refused));
        EXPECT_EQ(box.alignment(), TCheckBox::BoxRight);
    }
}

TEST(TCheckBox, HeightNeverCutsTheCaption)
{
    TCheckBox box;
    box.setCaption(QStringLiteral("ÁgjÝ"));
    EXPECT_GE(box.sizeHint().height(), controls::twips(box, 240));
    EXPECT_GT(box.sizeHint().height(), box.fontMetrics().height());
    QFont big = box.font();
    big.setPointSize(24);
    box.setFont(big);
    EXPECT_GT(box.sizeHint().height(), box.fontMetrics().height());
    EXPECT_GE(box.sizeHint().width(),
              controls::twips(box, 300) + box.fontMetrics().horizontalAdvance(box.caption()));
}

TEST(TFrame, CaptionStandsLeftRightOrCentredAndContentsStayInsideTheBorder)
{
    TFrame frame;
    frame.setCaption(QStringLiteral("Zadejte země:"));
    auto* inside = new QLabel(QStringLiteral("obsah"), &frame);
    auto* layout = new QVBoxLayout(&frame);
    layout->addWidget(inside);
    frame.resize(400, 200);
    frame.show();

    const int offset = controls::twips(frame, 400);
    EXPECT_EQ(frame.captionRect().left(), offset);
    EXPECT_TRUE(frame.setAlignment(TFrame::CaptionRight));
    EXPECT_EQ(frame.captionRect().right() + 1, frame.width() - offset);
    EXPECT_TRUE(frame.setAlignment(TFrame::CaptionCentre));
    EXPECT_NEAR(frame.captionRect().center().x(), frame.width() / 2, 1);
    EXPECT_FALSE(frame.setAlignment(3));
    EXPECT_EQ(frame.alignment(), TFrame::CaptionCentre);

    // The border runs 90 twips inside the edges; the contents do not touch it or the caption.
    const int inset = controls::twips(frame, 90);
    EXPECT_GT(inside->geometry().left(), inset + 1);
    EXPECT_GT(inside->geometry().top(), frame.captionRect().bottom());
    EXPECT_LT(inside->geometry().right(), frame.width() - inset - 1);
    EXPECT_LT(inside->geometry().bottom(), frame.height() - inset - 1);
    EXPECT_GE(frame.minimumSizeHint().width(),
              frame.fontMetrics().horizontalAdvance(frame.caption()) + 2 * offset);

    // The border is drawn (dark line at the inset) but broken under the caption.
    frame.setAlignment(TFrame::CaptionLeft);
    const QColor background = colourAt(frame, QPoint(frame.width() / 2, frame.height() / 2));
    EXPECT_NE(colourAt(frame, QPoint(inset, frame.height() / 2)), background);
    const int line = frame.fontMetrics().height() / 2;
    EXPECT_NE(colourAt(frame, QPoint(frame.width() - 3 * inset, line)), background);
    EXPECT_EQ(colourAt(frame, QPoint(frame.captionRect().left() - 2, line)), background);

    QSignalSpy clicks(&frame, &TFrame::clicked);
    QSignalSpy doubleClicks(&frame, &TFrame::doubleClicked);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(5, 100));
    QTest::mouseDClick(&frame, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_GE(clicks.size(), 1);
    EXPECT_EQ(doubleClicks.size(), 1);
}

TEST(PictureScrollLayout, BarsOnlyWhereThePictureIsLarger)
{
    struct Case {
        const char* name;
        QSize picture;
        QSize area;
        bool horizontal, vertical;
        QSize visible;
        int horizontalMaximum, verticalMaximum;
    };
    // Area 300 × 200, bars 16 wide, steps of 10.
    const Case cases[] = {
        {"smaller", {100, 80}, {300, 200}, false, false, {300, 200}, 0, 0},
        {"same size", {300, 200}, {300, 200}, false, false, {300, 200}, 0, 0},
        {"empty picture", {}, {300, 200}, false, false, {300, 200}, 0, 0},
        {"wider", {500, 100}, {300, 200}, true, false, {300, 184}, 20, 0},
        {"taller", {100, 450}, {300, 200}, false, true, {284, 200}, 0, 25},
        {"both", {800, 600}, {300, 200}, true, true, {284, 184}, 52, 42},
        // Just fits in width until the vertical bar takes its share.
        {"vertical bar makes it too wide", {290, 450}, {300, 200}, true, true, {284, 184}, 1, 27},
        {"horizontal bar makes it too tall", {500, 190}, {300, 200}, true, true, {284, 184}, 22, 1},
    };
    for (const Case& c : cases) {
        const controls::PictureScrollLayout layout =
            controls::pictureScrollLayout(c.picture, c.area, 16, 10);
        EXPECT_EQ(layout.horizontalBar, c.horizontal) << c.name;
        EXPECT_EQ(layout.verticalBar, c.vertical) << c.name;
        EXPECT_EQ(layout.visible, c.visible) << c.name;
        EXPECT_EQ(layout.horizontalMaximum, c.horizontalMaximum) << c.name;
        EXPECT_EQ(layout.verticalMaximum, c.verticalMaximum) << c.name;
    }
    // The last step shows the far edge and goes no further.
    EXPECT_EQ(controls::pictureOffset(0, 10, 500, 300), 0);
    EXPECT_EQ(controls::pictureOffset(3, 10, 500, 300), -30);
    EXPECT_EQ(controls::pictureOffset(20, 10, 500, 300), -200);
    EXPECT_EQ(controls::pictureOffset(21, 10, 505, 300), -205);
    EXPECT_EQ(controls::pictureOffset(4, 10, 100, 300), 0);
}

QPixmap pictureOf(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::darkGreen);
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(size.width() - 10, size.height() - 10), QSize(10, 10)), Qt::red);
    return picture;
}

TEST(usrPWScr, SmallPictureShowsNoBarsAndALargeOneScrollsToItsEdge)
{
    usrPWScr view;
    view.resize(320, 240);
    view.show();
    QSignalSpy resizes(&view, &usrPWScr::resized);

    view.setPicture(pictureOf({100, 80}));
    EXPECT_FALSE(view.horizontalBar()->isVisible());
    EXPECT_FALSE(view.verticalBar()->isVisible());
    EXPECT_EQ(view.pictureArea()->size(), view.contentsRect().size());

    view.setPicture(pictureOf({900, 700}));
    EXPECT_TRUE(view.horizontalBar()->isVisible());
    EXPECT_TRUE(view.verticalBar()->isVisible());
    EXPECT_LT(view.pictureArea()->width(), view.contentsRect().width());
    view.horizontalBar()->setValue(view.horizontalBar()->maximum());
    view.verticalBar()->setValue(view.verticalBar()->maximum());
    const QPoint origin = view.pictureOrigin();
    EXPECT_EQ(origin.x(), view.pictureArea()->width() - 900);
    EXPECT_EQ(origin.y(), view.pictureArea()->height() - 700);
    // The red corner of the picture is in the bottom right corner of the view.
    const QPoint corner(view.pictureArea()->width() - 5, view.pictureArea()->height() - 5);
    EXPECT_EQ(colourAt(*view.pictureArea(), corner), QColor(Qt::red));

    // Growing the view until the picture fits takes the bars away.
    view.resize(1000, 800);
    EXPECT_FALSE(view.horizontalBar()->isVisible());
    EXPECT_FALSE(view.verticalBar()->isVisible());
    EXPECT_EQ(view.pictureOrigin(), QPoint(0, 0));
    EXPECT_GE(resizes.size(), 1);
}

} // namespace
