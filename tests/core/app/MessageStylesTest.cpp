#include "app/MessageStyles.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

TEST(MessageStyles, StyleZeroAndUnknownStylesAreStyleOne)
{
    for (int style : {0, 1, -3, 10, 99}) {
        const app::MessageStyle s = app::messageStyle(style);
        EXPECT_EQ(s.style, 1) << style;
        EXPECT_EQ(s.icon, app::MessageIcon::None);
        ASSERT_EQ(s.buttons.size(), 1);
        EXPECT_EQ(s.buttons.first().result, 1);
    }
}

TEST(MessageStyles, LayoutKeepsEverythingInsideTheBoxAndApart)
{
    // Long captions on the buttons, a long text, a long caption of the box: all still fit.
    for (int style = 1; style <= 9; ++style) {
        for (int textHeight : {195, 1200}) {
            for (int widening : {0, 1900}) {
                for (int captionWidth : {0, 7000}) {
                    SCOPED_TRACE(testing::Message()
                                 << "style " << style << ", text " << textHeight << ", buttons "
                                 << widening << ", caption " << captionWidth);
                    const app::MessageStyle s = app::messageStyle(style);
                    QList<int> needed(s.buttons.size(), widening);
                    const app::MessageLayout l =
                        app::layoutMessage(s, textHeight, needed, captionWidth);
                    const QRect box(QPoint(0, 0), l.client);
                    EXPECT_GE(l.client.width(), captionWidth);
                    EXPECT_TRUE(box.contains(l.text));
                    EXPECT_EQ(l.text.height(), textHeight);
                    EXPECT_EQ(l.icon.isEmpty(), s.icon == app::MessageIcon::None);
                    QList<QRect> all = l.buttons;
                    all << l.text;
                    if (!l.icon.isEmpty())
                        all << l.icon;
                    ASSERT_EQ(l.buttons.size(), s.buttons.size());
                    for (const QRect& button : l.buttons) {
                        EXPECT_TRUE(box.contains(button));
                        EXPECT_GE(button.width(), widening);
                    }
                    for (int i = 0; i < all.size(); ++i) {
                        for (int j = i + 1; j < all.size(); ++j)
                            EXPECT_FALSE(all.at(i).intersects(all.at(j))) << i << " " << j;
                    }
                }
            }
        }
    }
}

TEST(MessageStyles, DesignedPlacesOfTheButtons)
{
    // One button in the middle; two either side of it; rows of three from the left.
    const app::MessageLayout one = app::layoutMessage(app::messageStyle(3), 200);
    EXPECT_EQ(one.client.width(), 3725);
    EXPECT_EQ(one.buttons.at(0).left(), 3725 / 2 - 500);
    const app::MessageLayout two = app::layoutMessage(app::messageStyle(8), 200);
    EXPECT_EQ(two.buttons.at(0).left(), 3725 / 2 - 1200);
    EXPECT_EQ(two.buttons.at(1).left(), 3725 / 2 + 200);
    const app::MessageLayout records = app::layoutMessage(app::messageStyle(7), 200);
    EXPECT_EQ(records.client.width(), 3975);
    EXPECT_EQ(records.buttons.at(0).left(), 240);
    EXPECT_EQ(records.buttons.at(1).left(), 1440);
    EXPECT_EQ(records.buttons.at(2).left(), 2640);
    const app::MessageLayout kinds = app::layoutMessage(app::messageStyle(9), 200);
    EXPECT_EQ(kinds.client.width(), 5175);
    EXPECT_EQ(kinds.buttons.at(0).width(), 1600);
    EXPECT_EQ(kinds.buttons.at(1).left(), 2040);
    EXPECT_EQ(kinds.buttons.at(2).left(), 3840);
    // Text beside an icon starts further right and the box is 400 twips higher.
    EXPECT_EQ(app::layoutMessage(app::messageStyle(1), 200).text.left(), 100);
    EXPECT_EQ(app::layoutMessage(app::messageStyle(2), 200).text.left(), 750);
    EXPECT_EQ(app::layoutMessage(app::messageStyle(2), 200).client.height() -
                  app::layoutMessage(app::messageStyle(1), 200).client.height(),
              400);
}

TEST(MessageStyles, CaptionRule)
{
    EXPECT_EQ(app::messageBoxCaption(QStringLiteral("Given"), QStringLiteral("Grades"),
                                     QStringLiteral("Main")),
              QStringLiteral("Given"));
    EXPECT_EQ(app::messageBoxCaption({}, QStringLiteral("Grades"), QStringLiteral("Main")),
              QStringLiteral("Grades"));
    EXPECT_EQ(app::messageBoxCaption({}, QStringLiteral("form1"), QStringLiteral("Main")),
              QStringLiteral("Main"));
    EXPECT_EQ(app::messageBoxCaption({}, QString(), QStringLiteral("Main")),
              QStringLiteral("Main"));
}

TEST(MessageStyles, DatabaseKindFocus)
{
    EXPECT_EQ(app::databaseKindFocusButton(data::DatabaseChoice::NonFerrous), 1);
    EXPECT_EQ(app::databaseKindFocusButton(data::DatabaseChoice::Ferrous), 0);
    EXPECT_EQ(app::databaseKindFocusButton(data::DatabaseChoice::Both), 0);
    EXPECT_EQ(app::databaseKindFocusButton(data::DatabaseChoice::None), 0);
}

} // namespace
