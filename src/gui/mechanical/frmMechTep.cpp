/*
 * Builds the mechanical-properties window on a ResultWindowBase. It has five scrolling tabs: a
 * type tree that filters grades through MechanicalWindow::chooseType, the grade grid with usage,
 * types and condition tree, and three pages filled per grade. A change of grade clears every page,
 * reads the basic page and enables the later tabs from the tepvl and diag columns. A condition
 * leaf fills the property table, the heat tab loads once per grade key, and the diagram tab
 * reloads on each visit. onTabChanged uses m_lastTab, the tab left, to decide whether to reset the
 * filter or refresh the grade's pages.
 */
#include "mechanical/frmMechTep.h"

#include "app/TextTable.h"
#include "controls/Twips.h"
#include "mechanical/ConditionTreeView.h"
#include "mechanical/DiagramPage.h"
#include "mechanical/GradePages.h"
#include "mechanical/MaterialTypes.h"
#include "mechanical/PropertyTablePage.h"
#include "results/CounterRow.h"
#include "results/GridColumns.h"
#include "results/MergedCellDelegate.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "shell/MainWindowState.h"
#include "widgets/FrmMBox.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using mechanical::MechanicalWindow;

namespace
{

// The designed size in twips.
constexpr int DesignWidth = 11565;
constexpr int DesignHeight = 7300;

QTextEdit* readOnlyBox(const char* name, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QTreeWidget* namedTree(const char* name, QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setHeaderHidden(true);
    return tree;
}

// A page scrolls where the window is smaller than the page needs: a small screen or a large
// scale must not cut its lower part off.
QWidget* scrolling(QWidget* page, QWidget* parent)
{
    // With widgetResizable, the page fills the area when there is room, and scroll bars appear
    // only when the page needs more than the window gives.
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

// Blue marks a label whose box has text; black marks an empty one.
void colourLabel(QLabel& label, bool blue)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, blue ? Qt::blue : Qt::black);
    label.setPalette(palette);
}

} // namespace

frmMechTep::frmMechTep(ResultWindowHost& host, MechanicalWindow::Mode mode, QWidget* parent)
    : ResultWindowBase(host, results::GradeTableCountries::all(data::DatabaseKind::Ferrous),
                       parent),
      m_tabs(new QTabWidget(this)), m_wholeTree(new QPushButton(this)),
      m_typeTree(namedTree("tvwTyp", this)), m_usageLabel(namedLabel("lblPouziti", this)),
      m_usage(readOnlyBox("rtfPouziti", this)), m_typesLabel(namedLabel("lblTyp", this)),
      m_types(readOnlyBox("rtfTyp", this)), m_conditions(namedTree("tvwStrom", this)),
      m_textLabel(namedLabel("lblText", this)), m_usageOnProperties(readOnlyBox("rtfMech", this)),
      m_properties(new PropertyTablePage(
          {"tdbMech", "lblPozn", "rtfPozn", "cmdExportM", "cmdPreviewM", "cmdTiskM"}, this)),
      m_heat(new PropertyTablePage(
          {"tdbTep", "lblTep(0)", "rtfTep", "cmdExportT", "cmdPreviewT", "cmdTiskT"}, this)),
      m_heatTree(namedTree("tvwStromTz", this)), m_diagrams(new DiagramPage(this))
{
    // The window, grid, tab and button names here and in the initializers are the object names the
    // controls are found by.
    setObjectName(QStringLiteral("frmMechTep"));
    grid()->setObjectName(QStringLiteral("tdbMT"));
    m_tabs->setObjectName(QStringLiteral("tabMT"));
    // Every tab says whole what it holds: the window is made wide enough for the captions
    // instead of cutting them to "Typ mat…".
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(false);
    m_wholeTree->setObjectName(QStringLiteral("cmdTyp"));

    auto* typePage = new QWidget(m_tabs);
    auto* typeLayout = new QVBoxLayout(typePage);
    typeLayout->addWidget(m_wholeTree, 0, Qt::AlignLeft);
    typeLayout->addWidget(m_typeTree);

    auto* basicPage = new QWidget(m_tabs);
    auto* basic = new QGridLayout(basicPage);
    basic->addWidget(grid(), 0, 0, 1, 2);
    basic->addWidget(addCounterRow(QStringLiteral("lblPocet"), QStringLiteral("lblOznacene")), 1, 0,
                     1, 2);
    basic->addWidget(m_usageLabel, 2, 0);
    basic->addWidget(m_usage, 3, 0);
    basic->addWidget(m_typesLabel, 4, 0);
    basic->addWidget(m_types, 5, 0);
    basic->addWidget(m_conditions, 2, 1, 4, 1);
    basic->setRowStretch(0, 3);
    basic->setRowStretch(3, 1);
    basic->setRowStretch(5, 1);

    auto* propertiesPage = new QWidget(m_tabs);
    auto* properties = new QGridLayout(propertiesPage);
    properties->addWidget(m_properties, 0, 0, 3, 1);
    properties->addWidget(m_textLabel, 0, 1);
    properties->addWidget(m_usageOnProperties, 1, 1);
    properties->setColumnStretch(0, 3);
    properties->setColumnStretch(1, 2);

    auto* heatPage = new QWidget(m_tabs);
    auto* heat = new QGridLayout(heatPage);
    heat->addWidget(m_heat, 0, 0);
    heat->addWidget(m_heatTree, 0, 1);
    heat->setColumnStretch(0, 3);
    heat->setColumnStretch(1, 2);

    // Tabs are added while eliding is off; NactiTexty later sets the minimum width from the full
    // captions.
    for (QWidget* page :
         {typePage, basicPage, propertiesPage, heatPage, static_cast<QWidget*>(m_diagrams)})
        m_tabs->addTab(scrolling(page, m_tabs), QString());
    // Captions too long for a narrow window are shortened, and the bar scrolls.
    m_tabs->setElideMode(Qt::ElideRight);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->tabBar()->setTabTextColor(0, Qt::blue);
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        m_tabs->tabBar()->setTabTextColor(tab, Qt::blue);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(toolbar());
    layout->addWidget(m_tabs, 1);

    // The commands are set before any signal is connected, because onTabChanged and the tree
    // handlers all call commands().
    app::MainWindowState& state = host.state();
    const results::WindowContext context = windowContext(app::WindowKind::MechanicalProperties);
    setCommands(std::make_unique<MechanicalWindow>(context, mode));
    // The cast relies on the grid's delegate being a MergedCellDelegate; state.Mer switches cell
    // merging on or off.
    static_cast<MergedCellDelegate*>(grid()->itemDelegate())->setMerging(state.Mer);
    // Rows are six pixels taller than a line of the font: a 16-pixel font gives 22-pixel rows.
    grid()->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The export folder is Export beside the temp folder: a temp folder of /x/Temp gives
    // /x/Temp/../Export, which cleanPath turns into /x/Export.
    const QString exportFolder =
        QDir::cleanPath(QDir(host.tempFolder()).absoluteFilePath(QStringLiteral("../Export")));
    for (PropertyTablePage* page : {m_properties, m_heat})
        page->setExportFolder(exportFolder);
    m_diagrams->setExportFolder(exportFolder);

    connect(m_tabs, &QTabWidget::currentChanged, this, &frmMechTep::onTabChanged);
    connect(m_typeTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { chooseType(item->data(0, Qt::UserRole).toString()); });
    connect(m_wholeTree, &QPushButton::clicked, this, &frmMechTep::toggleWholeTree);
    connect(m_conditions, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { onConditionChosen(item); });
    // Collapsing any node of the condition tree closes the properties tab until a leaf is chosen
    // again.
    connect(m_conditions, &QTreeWidget::itemCollapsed, this,
            [this] { m_tabs->setTabEnabled(PropertiesTab, false); });
    connect(m_heatTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Whether the heat leaf had values is ignored; the heat tab stays enabled either way.
        showLeaf(item, m_heatNodes, mechanical::PropertyPage::HeatTreatment, *m_heat);
    });

    // The grade's tabs start closed; the type tab opens only in browse mode, which also starts on
    // it.
    for (int tab = PropertiesTab; tab <= DiagramTab; ++tab)
        m_tabs->setTabEnabled(tab, false);
    m_tabs->setTabEnabled(TypeTab, mode == MechanicalWindow::Mode::Browse);
    m_tabs->setCurrentIndex(mode == MechanicalWindow::Mode::Browse ? TypeTab : BasicTab);
    // m_lastTab starts at the opening tab, so the first onTabChanged knows which tab was left.
    m_lastTab = m_tabs->currentIndex();
    // The designed size in twips becomes pixels for this widget's screen.
    resize(controls::twips(*this, DesignWidth, DesignHeight));
    // Captions are set last, once all five tabs exist, because NactiTexty labels them by index.
    NactiTexty();
}

MechanicalWindow& frmMechTep::mechanicalWindow() const
{
    // The constructor always installs a MechanicalWindow as the commands, which makes this
    // downcast hold.
    return static_cast<MechanicalWindow&>(commands());
}

void frmMechTep::setCallerCaption(const QString& caption)
{
    m_callerCaption = caption;
    NactiTexty();
}

void frmMechTep::NactiTexty()
{
    // The title is text 361, followed by " (caption)" when the window was opened from another
    // window's marks.
    setWindowTitle(m_callerCaption.isEmpty()
                       ? app::txt(361)
                       : app::txt(361) + QStringLiteral(" (") + m_callerCaption + QLatin1Char(')'));
    // One caption text per tab, in Tab order; the loop runs over the tab count, so there must be
    // no more tabs than entries.
    const int captions[] = {383, 358, 359, 112, 299};
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        m_tabs->setTabText(tab, app::txt(captions[tab]));
    // The window is never narrower than its captions in this language, whatever size it
    // opens with.
    m_tabs->setMinimumWidth(m_tabs->tabBar()->sizeHint().width() +
                            2 * m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    m_wholeTree->setText(app::txt(m_treeExpanded ? 419 : 418));
    m_usageLabel->setText(app::txt(297));
    m_typesLabel->setText(app::txt(383));
    m_textLabel->setText(app::txt(297));
    m_properties->retranslate();
    m_heat->retranslate();
    m_diagrams->retranslate();
    toolbar()->retranslate();
    refreshCounters();
    // When rows are already loaded, the grid layout is reapplied for the new language;
    // onTableLoaded also empties the property, heat and diagram pages.
    if (hasCommands() && commands().rows())
        onTableLoaded();
}

void frmMechTep::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    ResultWindowBase::changeEvent(event);
}

QString frmMechTep::countryText() const
{
    const QString path = mechanicalWindow().typePathText();
    const QString countries = ResultWindowBase::countryText();
    // For example, countries "CZ" and a type path P give "CZ\n\nP"; without a chosen path, only
    // the countries are returned.
    return path.isEmpty() ? countries : countries + QStringLiteral("\n\n") + path;
}

void frmMechTep::onTableLoaded()
{
    // Column layout of the grade grid depends on the data language, so it is reapplied on each
    // load and language change.
    applyGridLayout(
        *grid(), *model(),
        results::gridLayout(results::ResultGrid::MechanicalGrades, commands().context().jazykData));
    m_properties->clear();
    m_heat->clear();
    m_diagrams->clear();
}

qint64 frmMechTep::currentKey() const
{
    // With no current grade the value is invalid and converts to 0, which onCurrentRowChanged
    // treats as no grade.
    return commands().currentValue(QStringLiteral("key_int")).toLongLong();
}

QString frmMechTep::tableHeading() const
{
    // For example, zeme "A ", znacka "B" and norma "C" give "A - B (C)"; every part is trimmed.
    return commands().currentValue(QStringLiteral("zeme")).toString().trimmed() +
           QStringLiteral(" - ") +
           commands().currentValue(QStringLiteral("znacka")).toString().trimmed() +
           QStringLiteral(" (") +
           commands().currentValue(QStringLiteral("norma")).toString().trimmed() + QLatin1Char(')');
}

void frmMechTep::onCurrentRowChanged(int row)
{
    Q_UNUSED(row)
    m_heatLoadedFor = -1;
    m_conditions->clear();
    m_properties->clear();
    m_heat->clear();
    m_diagrams->clear();
    const results::CommandSet& core = commands();
    mechanical::PropertyGrade grade;
    grade.key = currentKey();
    grade.popis = core.currentValue(QStringLiteral("popis")).toString();
    grade.druh = core.currentValue(QStringLiteral("druh")).toString();
    // Only the presence of a tepvl or diag value counts, not its content.
    grade.hasHeatTreatment = core.currentValue(QStringLiteral("tepvl")).isValid();
    grade.hasDiagrams = core.currentValue(QStringLiteral("diag")).isValid();
    // While the material types are in front, the grade's pages wait for the grade list.
    const bool gradeInFront = m_tabs->currentIndex() != TypeTab;
    m_tabs->setTabEnabled(HeatTab, gradeInFront && grade.hasHeatTreatment);
    m_tabs->setTabEnabled(DiagramTab, gradeInFront && grade.hasDiagrams);
    // The properties tab stays closed unless the basic page below brings lines.
    m_tabs->setTabEnabled(PropertiesTab, false);
    // Key 0 means no current grade: the text boxes are emptied and the condition tree stays
    // cleared.
    if (grade.key == 0) {
        m_usage->clear();
        m_usageOnProperties->clear();
        m_types->clear();
        return;
    }
    mechanical::BasicPage page;
    // A read error is shown, and the pages stay cleared with the tab states already set above.
    try {
        page = mechanical::readBasicPage(core.connection(), core.context().jazykData, grade);
    } catch (const std::exception& error) {
        ShowMessage(this, QString::fromUtf8(error.what()));
        return;
    }
    m_usage->setPlainText(page.usage);
    m_usageOnProperties->setPlainText(page.usage);
    m_types->setPlainText(page.types);
    colourLabel(*m_usageLabel, !page.usage.isEmpty());
    colourLabel(*m_textLabel, !page.usage.isEmpty());
    colourLabel(*m_typesLabel, !page.types.isEmpty());
    m_conditionNodes = page.conditions;
    showConditionTree(*m_conditions, m_conditionNodes);
    // With no lines on the basic page, the properties tab waits for a condition leaf.
    if (!page.properties.empty()) {
        m_properties->showLines(page.properties, tableHeading());
        m_tabs->setTabEnabled(PropertiesTab, gradeInFront);
    }
}

void frmMechTep::onConditionChosen(QTreeWidgetItem* item)
{
    const bool shown =
        showLeaf(item, m_conditionNodes, mechanical::PropertyPage::Mechanical, *m_properties);
    // The properties tab is open exactly when the chosen leaf produced a table.
    m_tabs->setTabEnabled(PropertiesTab, shown);
}

bool frmMechTep::showLeaf(QTreeWidgetItem* item, const mechanical::ConditionTree& tree,
                          mechanical::PropertyPage page, PropertyTablePage& table)
{
    const int node = conditionNodeOf(item);
    // An item without a valid node index, or an inner node, leaves the table as it is and returns
    // false.
    if (node < 0 || node >= static_cast<int>(tree.nodes.size()) || !tree.nodes[node].leaf)
        return false;
    const results::CommandSet& core = commands();
    std::vector<mechanical::PropertyLine> lines;
    try {
        lines = mechanical::readPropertyTable(core.connection(), page, core.context().jazykData,
                                              currentKey(), tree.nodes[node].condition);
    } catch (const std::exception& error) {
        ShowMessage(this, QString::fromUtf8(error.what()));
    }
    table.showLines(lines, tableHeading());
    return !lines.empty();
}

void frmMechTep::loadHeatTreatment()
{
    const qint64 key = currentKey();
    // The heat page is read once per grade key; onCurrentRowChanged resets the key to -1 to force
    // a new read.
    if (m_heatLoadedFor == key)
        return;
    m_heatLoadedFor = key;
    const results::CommandSet& core = commands();
    mechanical::HeatTreatmentPage page;
    try {
        // On a read error the page stays default-constructed, and that empty page is shown.
        page = mechanical::readHeatTreatmentPage(core.connection(), core.context().jazykData, key);
    } catch (const std::exception& error) {
        ShowMessage(this, QString::fromUtf8(error.what()));
    }
    m_heatNodes = page.conditions;
    showConditionTree(*m_heatTree, m_heatNodes);
    // The heat tree is visible only while a choice is needed; the table's buttons stay disabled
    // until then.
    m_heatTree->setVisible(page.needsChoice());
    m_heat->showLines(page.properties, tableHeading());
    m_heat->setOutputEnabled(!page.needsChoice());
}

void frmMechTep::onTabChanged(int index)
{
    const int left = m_lastTab;
    m_lastTab = index;
    const results::CommandSet& core = commands();
    switch (index) {
    case TypeTab:
        // Entering the type tab closes every grade tab; going back to the grades reopens them
        // through onCurrentRowChanged.
        for (int tab = PropertiesTab; tab <= DiagramTab; ++tab)
            m_tabs->setTabEnabled(tab, false);
        // Back from the grades: every filter is forgotten and every grade shown again.
        if (left != TypeTab && mechanicalWindow().mode() == MechanicalWindow::Mode::Browse) {
            m_typeTree->setCurrentItem(m_typeTree->topLevelItem(0));
            chooseType(QString());
        }
        break;
    case BasicTab:
        // Back from the types: the current grade's pages are offered again.
        if (left == TypeTab)
            onCurrentRowChanged(core.currentRow());
        grid()->setFocus();
        break;
    case PropertiesTab:
        m_properties->table()->setFocus();
        break;
    case HeatTab:
        loadHeatTreatment();
        m_heat->table()->setFocus();
        break;
    case DiagramTab:
        // A failed or empty diagram load disables the tab that is current.
        m_tabs->setTabEnabled(
            DiagramTab,
            m_diagrams->load(core.connection(),
                             core.currentValue(QStringLiteral("zeme")).toString().trimmed(),
                             core.currentValue(QStringLiteral("norma")).toString().trimmed(),
                             core.currentValue(QStringLiteral("znacka")).toString().trimmed(),
                             core.context().jazykData));
        break;
    default:
        break;
    }
    // Menus are synced after every switch, because menuSyncContext depends on whether the type tab
    // is in front.
    SyncMenus();
}

void frmMechTep::showAllTypes()
{
    fillTypeTree();
    chooseType(QString());
}

void frmMechTep::fillTypeTree()
{
    m_typeTree->clear();
    // The root item's data is "*", while the reset paths here pass an empty code to chooseType.
    auto* root = new QTreeWidgetItem(m_typeTree);
    root->setText(0, app::txt(417));
    root->setData(0, Qt::UserRole, QStringLiteral("*"));
    std::vector<mechanical::MaterialType> types;
    try {
        types =
            mechanical::readMaterialTypes(commands().connection(), commands().context().jazykData);
    } catch (const std::exception& error) {
        ShowMessage(this, QString::fromUtf8(error.what()));
    }
    std::vector<QTreeWidgetItem*> items;
    for (const mechanical::MaterialType& type : types) {
        // Top-level types stand beside the root, not under it.
        auto* item = type.parent < 0 ? new QTreeWidgetItem(m_typeTree)
                                     : new QTreeWidgetItem(items[type.parent]);
        item->setText(0, type.name);
        item->setData(0, Qt::UserRole, type.code);
        items.push_back(item);
    }
    m_typeTree->setCurrentItem(root);
}

void frmMechTep::chooseType(const QString& code)
{
    // A type whose filter leaves no grade says text 504.
    if (!mechanicalWindow().chooseType(code))
        ShowMessage(this, app::txt(504));
}

results::MenuSyncContext frmMechTep::menuSyncContext() const
{
    results::MenuSyncContext context;
    context.materialTypesInFront = m_tabs->currentIndex() == TypeTab;
    return context;
}

void frmMechTep::toggleWholeTree()
{
    m_treeExpanded = !m_treeExpanded;
    if (m_treeExpanded)
        m_typeTree->expandAll();
    else
        m_typeTree->collapseAll();
    m_wholeTree->setText(app::txt(m_treeExpanded ? 419 : 418));
    // Toggling the tree also selects the first top-level item and shows every grade again.
    m_typeTree->setCurrentItem(m_typeTree->topLevelItem(0));
    chooseType(QString());
    m_typeTree->setFocus();
}
