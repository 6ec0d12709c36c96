// The mechanical-properties window inside the program's main window: browsing by material type
// from the Funkce menu, the grade of a search window handed over, and every page of a grade
// with its print and export.

#include "DemoShellFixture.h"
#include "DialogChecks.h"
#include "support/QtPrinting.h"
#include "support/TinyJpeg.h"

#include "app/TextTable.h"
#include "controls/usrPWScr.h"
#include "db/Catalog.h"
#include "mechanical/DiagramPage.h"
#include "mechanical/PropertyTablePage.h"
#include "mechanical/frmMechTep.h"
#include "results/RowLocator.h"
#include "search/frmHledani_podle.h"
#include "widgets/MessageBoxSeam.h"
#include "widgets/SaveFileDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace
{

using MechanicalWindowTest = guitest::DemoShellTest;

// Searches the whole tree for an exact text; returns the first match, or null when none matches.
QTreeWidgetItem* itemNamed(QTreeWidget& tree, const QString& text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// "property=value" of every line of a page.
QStringList linesOf(const PropertyTablePage& page)
{
    QStringList out;
    // The position of a string in the list is the row of that line in the page, which is how the
    // KV/20 row is selected below.
    for (const mechanical::PropertyLine& line : page.lines())
        out << line.property + QLatin1Char('=') + line.value;
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, so checks on its content fail instead of
    // stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void printToPdf(const std::function<void(QPrinter&)>& print, const QString& path)
{
    // The caller's function draws the page; this only sets up a high-resolution printer that
    // writes a PDF to the given path.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print(printer);
}

TEST_P(MechanicalWindowTest, BrowsingByTypeShowsEveryPageOfAGrade)
{
    choose("mnuMechVlast");
    frmMechTep* window = child<frmMechTep>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->state().frm, app::WindowKind::MechanicalProperties);
    db::Connection& c = main->session().cnCon();
    // With no type chosen, the window lists every row of practm.
    const int all = c.scalar(QStringLiteral("SELECT COUNT(*) FROM practm")).toInt();
    EXPECT_EQ(window->commands().rowCount(), all);
    EXPECT_EQ(window->tabs()->currentIndex(), frmMechTep::TypeTab);
    guitest::saveScreenshot(*window, QStringLiteral("frmMechTep_0_types"));

    // A type takes its sub-types: 1.2 holds 1.2.1 and 1.2.2.
    QTreeWidgetItem* quality = itemNamed(*window->typeTree(), QStringLiteral("Uhlíkové oceli "
                                                                             "ušlechtilé"));
    ASSERT_NE(quality, nullptr);
    window->typeTree()->setCurrentItem(quality);
    // setCurrentItem does not emit itemClicked, so the click is emitted by hand to make the window
    // filter by the type.
    emit window->typeTree()->itemClicked(quality, 0);
    // Six grades of the demo data belong to the type together with its two sub-types.
    EXPECT_EQ(window->commands().rowCount(), 6);
    EXPECT_TRUE(window->countryText().endsWith(
        QStringLiteral("Konstrukční oceli - Uhlíkové oceli ušlechtilé")));
    const qint64 key =
        c.scalar(QStringLiteral("SELECT key_int FROM practm WHERE znacka='12 050'")).toLongLong();
    // The grade is found by its key, not by a row number, so the check does not depend on how the
    // rows are sorted.
    window->commands().setCurrentRow(results::rowOfKeyFrom(*window->commands().rows(), key));
    // The types in front: no page of a grade, no grade to find equivalents of or to filter by.
    for (int tab = frmMechTep::PropertiesTab; tab <= frmMechTep::DiagramTab; ++tab)
        EXPECT_FALSE(window->tabs()->isTabEnabled(tab)) << tab;
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuEkv"))->isEnabled());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());

    // 12 050 on tab 1: usage, types and its tree of conditions; its pages are offered again.
    window->tabs()->setCurrentIndex(frmMechTep::BasicTab);
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuEkv"))->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());
    EXPECT_TRUE(window->tabs()->isTabEnabled(frmMechTep::HeatTab));
    EXPECT_TRUE(window->tabs()->isTabEnabled(frmMechTep::DiagramTab));
    EXPECT_FALSE(window->usageBox()->toPlainText().isEmpty());
    EXPECT_EQ(window->typesBox()->toPlainText(),
              QStringLiteral("Konstrukční oceli\n - Uhlíkové oceli ušlechtilé - Uhlíkové oceli k "
                             "zušlechťování\n"));
    // The properties page stays disabled until a leaf of the conditions tree is chosen.
    EXPECT_FALSE(window->tabs()->isTabEnabled(frmMechTep::PropertiesTab));
    window->conditionTree()->expandAll();
    guitest::saveScreenshot(*window, QStringLiteral("frmMechTep_1_basic"));

    // The peeled bars of size 2 (facts: 12 050,1,3,ZK,2,4,430,650-800,16,,40,25,…).
    QTreeWidgetItem* peeled = itemNamed(*window->conditionTree(), QStringLiteral("Provedení : "
                                                                                 "Loupáno"));
    ASSERT_NE(peeled, nullptr);
    QTreeWidgetItem* leaf = peeled;
    // Goes down while a node has exactly one child; the assert that follows requires that chain to
    // end in a leaf.
    while (leaf->childCount() == 1)
        leaf = leaf->child(0);
    ASSERT_EQ(leaf->childCount(), 0);
    window->conditionTree()->setCurrentItem(leaf);
    // Choosing a leaf enables the properties page for that set of conditions.
    ASSERT_TRUE(window->tabs()->isTabEnabled(frmMechTep::PropertiesTab));
    window->tabs()->setCurrentIndex(frmMechTep::PropertiesTab);
    PropertyTablePage* properties = window->propertyPage();
    for (const char* line : {"Re (MPa)=430", "Rm (MPa)=650-800", "A (%)=16", "Z (%)=40",
                             "KV/20 (J)=25", "Svařitelnost=Svařitelnost obtížná"})
        EXPECT_TRUE(linesOf(*properties).contains(QString::fromUtf8(line))) << line;
    // Selecting the KV/20 row shows that line's note in the note box.
    properties->table()->setCurrentCell(linesOf(*properties)
                                            .indexOf(QStringLiteral("KV/20 "
                                                                    "(J)=25")),
                                        0);
    EXPECT_EQ(properties->noteBox()->toPlainText(), QStringLiteral("Průměr ze tří zkoušek"));
    guitest::saveScreenshot(*window, QStringLiteral("frmMechTep_2_properties"));

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("properties.pdf"));
    printToPdf([properties](QPrinter& p) { properties->printTo(p); }, pdf);
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
    const QString html = out.filePath(QStringLiteral("properties.html"));
    // The next save dialog is answered with this path without being shown.
    gui::setNextSaveFileName(html);
    properties->exportTable();
    const QString exported = QString::fromUtf8(fileBytes(html));
    // The exported HTML must declare UTF-8 so the Czech names are read back correctly.
    EXPECT_TRUE(exported.contains(QStringLiteral("charset=\"utf-8\"")));
    EXPECT_TRUE(exported.contains(QStringLiteral("<td>KV/20 (J)</td><td>25</td>")));
    gui::setNextSaveFileName(QString()); // cancelled: nothing written, nothing said
    MessageBoxSeam::clearShown();
    properties->exportTable();
    EXPECT_TRUE(MessageBoxSeam::shown().isEmpty());

    // Heat treatment: read on the first visit of its tab.
    ASSERT_TRUE(window->tabs()->isTabEnabled(frmMechTep::HeatTab));
    window->tabs()->setCurrentIndex(frmMechTep::HeatTab);
    // The heat page is filled when its tab is shown, so the check comes after switching to it.
    EXPECT_TRUE(linesOf(*window->heatPage()).contains(QStringLiteral("Teploty přeměn Ac1=725")));
    guitest::saveScreenshot(*window, QStringLiteral("frmMechTep_3_heat"));

    // Diagrams: five kinds for 12 050, each a picture in the view.
    ASSERT_TRUE(window->tabs()->isTabEnabled(frmMechTep::DiagramTab));
    window->tabs()->setCurrentIndex(frmMechTep::DiagramTab);
    DiagramPage* diagrams = window->diagramPage();
    EXPECT_EQ(diagrams->list()->count(), 5);
    // The usage text of the grade's diagram row, in the data language.
    const QString usage =
        c.scalar(QStringLiteral("SELECT p.popis FROM pouziti p JOIN cskdiagr d ON "
                                "d.pouziti = p.nazev WHERE d.znacka LIKE '%|12 050|%'"))
            .toString();
    EXPECT_FALSE(usage.isEmpty());
    EXPECT_EQ(diagrams->usage()->text(), usage);
    EXPECT_TRUE(diagrams->usage()->isVisibleTo(window));
    EXPECT_FALSE(diagrams->pictureView()->picture().isNull());
    EXPECT_TRUE(diagrams->pictureView()->isVisibleTo(window));
    guitest::saveScreenshot(*window, QStringLiteral("frmMechTep_4_diagrams"));
    const QString printed = out.filePath(QStringLiteral("diagram.pdf"));
    // Landscape is set before printing, so the PDF is made in that orientation.
    diagrams->setLandscape(true);
    printToPdf([diagrams](QPrinter& p) { diagrams->printTo(p); }, printed);
    EXPECT_TRUE(fileBytes(printed).startsWith("%PDF"));
    const QString jpeg = out.filePath(QStringLiteral("12050.jpg"));
    gui::setNextSaveFileName(jpeg);
    diagrams->exportPicture();
    // The exported file must hold exactly the stored picture bytes, written without re-encoding.
    EXPECT_EQ(fileBytes(jpeg), diagrams->picture());

    // Back on tab 0 every grade is shown again.
    window->tabs()->setCurrentIndex(frmMechTep::TypeTab);
    // Returning to the type tab lifts the type filter and lists every grade again.
    EXPECT_EQ(window->commands().rowCount(), all);

    // The window's grade list is a database view; its name is taken before closing so its removal
    // can be checked.
    const QString list = window->mechanicalWindow().gradeList();
    window->parentWidget()->close();
    // Posted deletions are run so the window's destructor, which drops the view, has run before
    // the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(child<frmMechTep>(), nullptr);
    EXPECT_FALSE(db::Catalog(c).viewExists(list));
}

TEST_P(MechanicalWindowTest, SearchWindowHandsOverOnlyGradesWithProperties)
{
    // All countries are searched, so the Czech grade 12 050 is found whatever country is selected.
    allCountries();
    choose("mnuHledatOznaceni");
    frmHledani_podle* search = child<frmHledani_podle>();
    ASSERT_NE(search, nullptr);
    auto* designation = search->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
    designation->setText(QStringLiteral("12 050"));
    QTest::keyClick(designation, Qt::Key_Return);
    ASSERT_GE(search->commands().rowCount(), 1);
    // The Czech 12 050 row is found by key, since the search can return grades of the same name
    // from other countries.
    const int czech = results::rowOfKeyFrom(
        *search->commands().rows(),
        main->session()
            .cnCon()
            .scalar(QStringLiteral("SELECT key_int FROM practm WHERE znacka='12 050'"))
            .toLongLong());
    search->commands().setCurrentRow(czech);
    // mnuMV hands the search window's current grade to a new mechanical window.
    choose("mnuMV");
    frmMechTep* window = child<frmMechTep>();
    ASSERT_NE(window, nullptr);
    // A handed-over window holds only that grade, opens on the basic tab and offers no type
    // browsing.
    EXPECT_EQ(window->commands().rowCount(), 1);
    EXPECT_EQ(window->tabs()->currentIndex(), frmMechTep::BasicTab);
    EXPECT_FALSE(window->tabs()->isTabEnabled(frmMechTep::TypeTab));
    EXPECT_TRUE(window->windowTitle().startsWith(app::txt(361) + QStringLiteral(" (")));
    EXPECT_GT(window->conditionTree()->topLevelItemCount(), 0);
    // The handover leaves no rows marked in the search window.
    EXPECT_EQ(search->commands().markedCount(), 0);
}

TEST_P(MechanicalWindowTest, EveryTabInEveryLanguage)
{
    for (const int jazyk : guitest::everyLanguage()) {
        // The language is set before the window opens, so it is built in that language.
        app::setCurrentLanguage(jazyk);
        choose("mnuMechVlast");
        frmMechTep* window = child<frmMechTep>();
        ASSERT_NE(window, nullptr);
        const QString tag = guitest::languageTag(jazyk);
        // At the size it opens with, no tab caption is cut.
        const QTabBar* bar = window->tabs()->tabBar();
        // Each tab must be at least as wide as its caption's text at the window's first size.
        for (int tab = 0; tab < bar->count(); ++tab)
            EXPECT_GE(bar->tabRect(tab).width(),
                      bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
                << tag.toStdString() << " " << bar->tabText(tab).toStdString();
        window->parentWidget()->showMaximized();
        guitest::saveScreenshot(*main, QStringLiteral("mdiBREX_frmMechTep_%1_0").arg(tag));
        const qint64 key = main->session()
                               .cnCon()
                               .scalar(QStringLiteral("SELECT key_int FROM practm WHERE "
                                                      "znacka='11 373'"))
                               .toLongLong();
        window->tabs()->setCurrentIndex(frmMechTep::BasicTab);
        // The grade is selected on the basic tab so its condition tree is filled.
        window->commands().setCurrentRow(results::rowOfKeyFrom(*window->commands().rows(), key));
        window->conditionTree()->expandAll();
        QTreeWidgetItem* item = window->conditionTree()->topLevelItem(0);
        // Follows the first child down to a leaf, which enables the properties page.
        while (item && item->childCount() > 0)
            item = item->child(0);
        window->conditionTree()->setCurrentItem(item);
        // The values speak the language of the window (facts: 11 373 weldability 1).
        if (jazyk == app::lang::Czech || jazyk == app::lang::English) {
            EXPECT_TRUE(linesOf(*window->propertyPage())
                            .contains(jazyk == app::lang::Czech
                                          ? QStringLiteral("Svařitelnost=Svařitelnost zaručená")
                                          : QStringLiteral("Weldability=Guaranteed weldability")))
                << tag.toStdString();
        }
        for (int tab = frmMechTep::BasicTab; tab <= frmMechTep::DiagramTab; ++tab) {
            ASSERT_TRUE(window->tabs()->isTabEnabled(tab)) << tab;
            window->tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            SCOPED_TRACE(tag.toStdString() + " tab " + std::to_string(tab));
            guitest::expectNothingCutOffOrOverlapping(*window);
            if (tab == frmMechTep::PropertiesTab) {
                // The names are filled while the page hides behind another tab; shown, they
                // get their width (up to a third of the table), not the first name's.
                const QAbstractItemView* table = window->propertyPage()->table();
                // Example: with a 900-pixel viewport the name column must be at least the smaller
                // of its natural width less one pixel and 300.
                EXPECT_GE(window->propertyPage()->table()->columnWidth(0),
                          std::min(table->sizeHintForColumn(0) - 1, // its grid line
                                   table->viewport()->width() / 3));
            }
            guitest::saveScreenshot(*main,
                                    QStringLiteral("mdiBREX_frmMechTep_%1_%2").arg(tag).arg(tab));
        }
        // The window is closed and its deletion run, so the next language opens a fresh window
        // that child<> finds.
        window->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Restores Czech so later tests do not inherit the last language of the loop.
    app::setCurrentLanguage(app::lang::Czech);
}

INSTANTIATE_TEST_SUITE_P(Backends, MechanicalWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
