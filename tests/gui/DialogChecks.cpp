/*
 * Walks a window's visible widgets and, through non-fatal gtest checks, verifies three things:
 * each text comes from the text table, each text control fits inside its parent and is as large as
 * its size hints ask, and named siblings do not overlap. It also saves optional screenshots and
 * maps language values to short tags. expectNothingCutOffOrOverlapping drives the private helpers:
 * textOf and isTextControl select the controls, expectRealText rejects texts starting with '#',
 * expectLargeEnough compares sizes, and expectCaptionsWhole checks grid headers. Failures
 * accumulate rather than stop the walk, so one call reports every problem found in the window.
 */
#include "DialogChecks.h"

#include "app/TextTable.h"
#include "controls/IndicatorButton.h"
#include "controls/TFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace guitest
{

namespace
{

// Failure messages name a widget by its object name, or by its class name when it has none.
std::string nameOf(const QWidget* widget)
{
    return (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->objectName())
        .toStdString();
}

// An empty text passes. Only a leading '#' fails.
void expectRealText(const QString& text, const std::string& where)
{
    EXPECT_FALSE(text.startsWith(QLatin1Char('#'))) << where << ": " << text.toStdString();
}

// Line edits and combo boxes count as text controls but yield an empty text here, so
// expectRealText always passes them.
QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* indicator = qobject_cast<const controls::IndicatorButton*>(widget))
        return indicator->caption();
    if (auto* frame = qobject_cast<const controls::TFrame*>(widget))
        return frame->caption();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

bool isTextControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const controls::IndicatorButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QGroupBox*>(widget) || qobject_cast<const controls::TFrame*>(widget);
}

void expectLargeEnough(const QWidget* widget)
{
    const std::string name = nameOf(widget);
    // A word-wrapped label only needs the height its text takes at its current width. Its width is
    // not checked.
    if (auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
        return;
    }
    if (qobject_cast<const QLineEdit*>(widget))
        return; // a field scrolls its text
    // Falls back to sizeHint when minimumSizeHint is invalid. A group box's width is compared with
    // this minimum; every other widget's width is compared with its full sizeHint.
    const QSize needed =
        widget->minimumSizeHint().isValid() ? widget->minimumSizeHint() : widget->sizeHint();
    const QSize wanted = qobject_cast<const QGroupBox*>(widget) ? needed : widget->sizeHint();
    EXPECT_GE(widget->width(), wanted.width()) << name << " " << textOf(widget).toStdString();
    EXPECT_GE(widget->height(), needed.height()) << name;
}

// A caption of a column the grid shows is as wide as its text needs; the last column may end
// beyond the grid's edge, where scrolling reaches it.
void expectCaptionsWhole(const QHeaderView& header, const std::string& grid)
{
    // A header without a model has no captions to check.
    if (!header.model())
        return;
    for (int section = 0; section < header.count(); ++section) {
        // Hidden or zero-width sections show no caption, so they are skipped.
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        const QString caption = header.model()->headerData(section, Qt::Horizontal).toString();
        expectRealText(caption, grid);
        EXPECT_GE(header.sectionSize(section), header.sectionSizeHint(section))
            << grid << ": the caption " << caption.toStdString() << " is cut";
    }
}

} // namespace

void expectNothingCutOffOrOverlapping(QWidget& window)
{
    expectRealText(window.windowTitle(), "window title");
    QHash<QWidget*, QList<QWidget*>> namedByParent;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo judges against the window itself, so widgets hidden by any ancestor inside
        // it are skipped.
        if (!widget->isVisibleTo(&window))
            continue;
        for (QAction* action : widget->actions()) {
            expectRealText(action->text(), nameOf(widget));
            expectRealText(action->toolTip(), nameOf(widget));
        }
        if (auto* menu = qobject_cast<QMenu*>(widget))
            expectRealText(menu->title(), nameOf(widget));
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                expectRealText(tabs->tabText(i), "tab");
            EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << "tab bar";
        }
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column)
                expectRealText(table->horizontalHeaderItem(column)->text(), nameOf(widget));
        }
        if (auto* header = qobject_cast<QHeaderView*>(widget);
            header && header->orientation() == Qt::Horizontal)
            expectCaptionsWhole(*header, nameOf(header->parentWidget()));
        // Widgets whose names start with "qt_" are skipped.
        if (!isTextControl(widget) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Controls inside Qt's own compound widgets (spin arrows, scroll areas) are theirs.
        if (widget->objectName().isEmpty() && !qobject_cast<QLabel*>(widget))
            continue;
        expectRealText(textOf(widget), nameOf(widget));
        QWidget* parent = widget->parentWidget();
        // geometry() is relative to the parent, so the widget must fit inside the parent's own
        // rect.
        EXPECT_TRUE(parent->rect().contains(widget->geometry()))
            << nameOf(widget) << " lies outside " << nameOf(parent);
        expectLargeEnough(widget);
        // Only named controls take part in the overlap check. Unnamed labels are checked for text
        // and size only.
        if (!widget->objectName().isEmpty())
            namedByParent[parent] << widget;
    }
    // Every pair of siblings under the same parent is compared once. Widgets under different
    // parents are never compared.
    for (const QList<QWidget*>& siblings : namedByParent) {
        for (int i = 0; i < siblings.size(); ++i) {
            for (int j = i + 1; j < siblings.size(); ++j) {
                EXPECT_FALSE(siblings.at(i)->geometry().intersects(siblings.at(j)->geometry()))
                    << nameOf(siblings.at(i)) << " overlaps " << nameOf(siblings.at(j));
            }
        }
    }
}

void saveScreenshot(QWidget& window, const QString& name)
{
    // Without the variable nothing is grabbed or written.
    const QString folder = qEnvironmentVariable("BREX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QPixmap picture;
    // Under xcb the picture is grabbed from the screen, frame included, after the top window is
    // exposed and a further 200 ms wait.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // On a real display (a run under Xvfb) the picture is what the X server shows.
        QWidget* top = window.window();
        if (QTest::qWaitForWindowExposed(top))
            QTest::qWait(200);
        const QRect frame = top->frameGeometry();
        picture = top->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        // On other platforms the widget renders itself, without a window frame.
        picture = window.grab();
    }
    picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

const QList<int>& everyLanguage()
{
    // The list is built once, on first call.
    static const QList<int> languages{app::lang::Czech, app::lang::Slovak, app::lang::English,
                                      app::lang::German};
    return languages;
}

QString languageTag(int jazyk)
{
    // Only the three listed values get their own tags. Any other value gives "cs".
    switch (jazyk) {
    case 3000:
        return QStringLiteral("sk");
    case 6000:
        return QStringLiteral("en");
    case 9000:
        return QStringLiteral("de");
    default:
        return QStringLiteral("cs");
    }
}

} // namespace guitest
