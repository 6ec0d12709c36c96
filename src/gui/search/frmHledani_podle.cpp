/*
 * Builds and runs the search window for one `search::SearchMode`: an input form whose fields
 * depend on the mode, a result grid with counters, and a composition pane to the right. The search
 * button, or Enter in a field, calls `search`, which asks the `search::SearchWindow` command set
 * to build a criterion and search. A hit switches the window to its result state; a miss offers
 * the nearest designations or standards. An edit to a criterion, when the command set accepts it
 * as one, colours that criterion's label red and returns to the input state. `fitFrame` sizes the
 * frame from the twip constants below, according to whether a result and the pane are shown.
 */
#include "search/frmHledani_podle.h"

#include "CompositionPane.h"
#include "SuggestionBox.h"
#include "app/TextTable.h"
#include "app/WindowPosition.h"
#include "controls/Twips.h"
#include "results/CounterRow.h"
#include "results/GridColumns.h"
#include "results/MergedCellDelegate.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "search/StandardSuggestions.h"
#include "shell/MainWindowState.h"
#include "widgets/FrmMBox.h"
#include "widgets/frmZeme.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// The designed sizes of the window, in twips.
constexpr int InputWidth = 6630;
constexpr int InputHeight = 2310;
constexpr int ResultHeight = 5985;
constexpr int WithCompositionWidth = 11565;

// Creates a line edit with the given object name; Qt parent ownership makes `parent` responsible
// for deleting it.
QLineEdit* field(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// Red marks a criterion edited since the last result; an empty style sheet brings back the
// inherited colour.
void colour(QLabel* label, bool red)
{
    label->setStyleSheet(red ? QStringLiteral("color: #ff0000;") : QString());
}

// Text number of the country dialog's caption: 101 for `Designation`, 102 for every other mode.
int captionOf(search::SearchMode mode)
{
    return mode == search::SearchMode::Designation ? 101 : 102;
}

} // namespace

// Every child is created with `this` as its parent, including the fields of the mode not in use;
// `search` reads all three line edits in both modes, so none of them may be missing.
frmHledani_podle::frmHledani_podle(ResultWindowHost& host, search::SearchMode mode,
                                   results::GradeTableCountries countries, QWidget* parent)
    : ResultWindowBase(host, std::move(countries), parent), m_mode(mode),
      m_designationLabel(new QLabel(this)),
      m_designation(field(QStringLiteral("txtOznaceni"), this)), m_kindLabel(new QLabel(this)),
      m_kind(field(QStringLiteral("txtDruhNormy"), this)), m_kinds(new QListWidget(this)),
      m_numberLabel(new QLabel(this)), m_number(field(QStringLiteral("txtCisloNormy"), this)),
      m_search(new QPushButton(this)), m_close(new QPushButton(this)),
      m_showComposition(new QPushButton(this)), m_hideComposition(new QPushButton(this)),
      m_results(new QWidget(this)),
      m_pane(new CompositionPane(QStringLiteral("Label24"), results::ResultGrid::SearchComposition,
                                 this))
{
    const bool byDesignation = mode == search::SearchMode::Designation;
    setObjectName(QStringLiteral("frmHledani_podle"));
    m_designationLabel->setObjectName(QStringLiteral("Label3"));
    m_kindLabel->setObjectName(QStringLiteral("Label1"));
    m_numberLabel->setObjectName(QStringLiteral("Label2"));
    m_kinds->setObjectName(QStringLiteral("lstDruh"));
    m_search->setObjectName(byDesignation ? QStringLiteral("SSCommand3")
                                          : QStringLiteral("SSCommand2"));
    m_close->setObjectName(QStringLiteral("SSCommand4"));
    m_showComposition->setObjectName(QStringLiteral("cmdChemSloz"));
    m_hideComposition->setObjectName(QStringLiteral("cmdCheSlozZavrit"));
    m_search->setDefault(true);

    // The fields of the other mode are not there at all.
    for (QWidget* w :
         {static_cast<QWidget*>(m_designationLabel), static_cast<QWidget*>(m_designation)})
        w->setVisible(byDesignation);
    for (QWidget* w : {static_cast<QWidget*>(m_kindLabel), static_cast<QWidget*>(m_kind),
                       static_cast<QWidget*>(m_numberLabel), static_cast<QWidget*>(m_number)})
        w->setVisible(!byDesignation);
    m_designation->setReadOnly(!byDesignation);
    m_kinds->hide();
    // As a `Qt::Popup` the list is its own top-level window. That is why `showKinds` places it in
    // global coordinates, and why a click outside it hides it, which the event filter turns into
    // `takeKind`.
    m_kinds->setWindowFlags(Qt::Popup);

    auto* inputs = new QGridLayout;
    if (byDesignation) {
        inputs->addWidget(m_designationLabel, 0, 0);
        inputs->addWidget(m_designation, 1, 0);
    } else {
        inputs->addWidget(m_kindLabel, 0, 0);
        inputs->addWidget(m_kind, 1, 0);
        inputs->addWidget(m_numberLabel, 0, 1);
        inputs->addWidget(m_number, 1, 1);
    }
    inputs->addWidget(m_search, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showComposition);
    buttons->addWidget(m_hideComposition);
    buttons->addStretch();
    buttons->addWidget(m_close);

    setCompactCounters(true);
    auto* results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(grid(), 1);
    results->addWidget(addCounterRow(QStringLiteral("Label4"), QStringLiteral("Label25")));

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addLayout(buttons);
    // The result takes the height; without it the form keeps to the top.
    left->addWidget(m_results, 1000);
    // While the result part is hidden this stretch takes the spare height; once the result is
    // shown, its factor of 1000 leaves the stretch almost nothing.
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    // The stretch factors follow the design widths: the form gets 6630 parts and the pane gets
    // 11565 - 6630 = 4935, so the form keeps about 57% of the width while the pane is shown.
    body->addLayout(left, 6630);
    body->addWidget(m_pane, 11565 - 6630);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(toolbar());
    layout->addLayout(body, 1);

    connect(m_search, &QPushButton::clicked, this, &frmHledani_podle::search);
    for (QLineEdit* edit : {m_designation, m_kind, m_number})
        connect(edit, &QLineEdit::returnPressed, this, &frmHledani_podle::search);
    // Each field reports with its own label, so only the label of the criterion actually edited
    // turns red.
    connect(m_designation, &QLineEdit::textChanged, this,
            [this] { criterionEdited(m_designationLabel); });
    connect(m_kind, &QLineEdit::textChanged, this, [this] { criterionEdited(m_kindLabel); });
    connect(m_number, &QLineEdit::textChanged, this, [this] { criterionEdited(m_numberLabel); });
    // Closes `frame()`, the window that holds this widget, not only the widget.
    connect(m_close, &QPushButton::clicked, this, [this] { frame()->close(); });
    connect(m_showComposition, &QPushButton::clicked, this, [this] {
        searchWindow().ChSloz(false);
        grid()->setFocus();
    });
    connect(m_hideComposition, &QPushButton::clicked, this, [this] {
        searchWindow().Browse();
        grid()->setFocus();
    });
    // `itemActivated` (Enter or a double click in the list) takes the kind. The filter on `m_kind`
    // opens the list on a double click, and the filter on `m_kinds` takes the current kind when
    // the list loses focus or hides.
    connect(m_kinds, &QListWidget::itemActivated, this, &frmHledani_podle::takeKind);
    m_kind->installEventFilter(this);
    m_kinds->installEventFilter(this);

    app::MainWindowState& state = host.state();
    const results::WindowContext context = windowContext(search::windowKindOf(mode));
    // The command set must be installed before the two connections below and before `NactiTexty`,
    // because `searchWindow()` casts `commands()`.
    setCommands(std::make_unique<search::SearchWindow>(context, mode, this->countries()));
    connect(&searchWindow(), &search::SearchWindow::captionChanged, this, &QWidget::setWindowTitle);
    connect(&searchWindow(), &search::SearchWindow::compositionChanged, this,
            [this] { m_pane->render(searchWindow().composition()); });
    state.frm = kind();

    // The `static_cast` relies on the grid's item delegate being a `MergedCellDelegate`.
    auto* merged = static_cast<MergedCellDelegate*>(grid()->itemDelegate());
    merged->setMerging(state.Mer);
    grid()->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid()->horizontalHeader()->setStretchLastSection(true);
    // `NactiTexty` reads the caption from the command set. `showInputState` then hides the result
    // part and the pane and fits the frame to the input size before the host is told the window is
    // open.
    NactiTexty();
    showInputState();
    host.windowOpened();
}

// Clears `fZeme` before showing the dialog. `fromChoice` turns the dialog's returned string into
// countries for the database kind; the header says it gives nothing when the dialog is cancelled.
std::optional<results::GradeTableCountries>
frmHledani_podle::chooseCountries(ResultWindowHost& host, search::SearchMode mode, QWidget* parent)
{
    host.state().fZeme = false;
    gui::CountryDialogOptions options;
    options.pozadi = host.state().Pozadi;
    options.caption = app::txt(captionOf(mode));
    const QString pom = gui::frmZeme::choose(host.databaseKind(), options, parent);
    return results::GradeTableCountries::fromChoice(host.databaseKind(), pom);
}

search::SearchWindow& frmHledani_podle::searchWindow() const
{
    return static_cast<search::SearchWindow&>(commands());
}

bool frmHledani_podle::acceptsCommands() const
{
    // `hasCommands` is checked first so that `searchWindow()` is never called while no command set
    // is installed.
    return hasCommands() && searchWindow().hasResult();
}

// Runs from the constructor and on every language change. The pane and the toolbar retranslate
// themselves, and the counters are refreshed because their labels hold translated text.
void frmHledani_podle::NactiTexty()
{
    setWindowTitle(searchWindow().caption());
    m_designationLabel->setText(app::txt(201));
    m_kindLabel->setText(app::txt(241));
    m_numberLabel->setText(app::txt(242));
    m_search->setText(app::txt(243));
    m_search->setToolTip(app::txt(269));
    m_close->setText(app::txt(237));
    m_close->setToolTip(app::txt(217));
    m_showComposition->setText(app::txt(244));
    m_showComposition->setToolTip(app::txt(278));
    m_hideComposition->setText(app::txt(245));
    m_hideComposition->setToolTip(app::txt(279));
    m_pane->retranslate();
    toolbar()->retranslate();
    refreshCounters();
}

void frmHledani_podle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    ResultWindowBase::changeEvent(event);
}

QLineEdit* frmHledani_podle::firstField() const
{
    return m_mode == search::SearchMode::Designation ? m_designation : m_kind;
}

// Order of steps: read the criteria, build the criterion, search, then either offer suggestions or
// switch to the result state. For example, with every field empty the criterion is empty and
// `nothingTyped` is true, so no message appears and focus only returns to the first field.
void frmHledani_podle::search()
{
    const search::SearchCriteria criteria{m_designation->text(), m_kind->text(), m_number->text()};
    if (searchWindow().hasResult())
        return; // the search button is off in the result state
    const search::GradeSearch& gradeSearch = searchWindow().gradeSearch();
    if (gradeSearch.criterion(criteria, searchWindow().countries().codes()).isEmpty()) {
        if (!gradeSearch.nothingTyped(criteria))
            ShowMessage(this, app::txt(searchWindow().notFoundText()));
        firstField()->setFocus();
        return;
    }
    // The wait cursor covers only the search itself and is removed before any message or
    // suggestion dialog opens.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int found = searchWindow().search(criteria);
    QGuiApplication::restoreOverrideCursor();
    if (found == 0) {
        offerNearestDesignations();
        return;
    }
    // Clears the red marks left on labels whose criteria were edited since the previous result.
    for (QLabel* label : {m_designationLabel, m_kindLabel, m_numberLabel})
        colour(label, false);
    showResultState();
    grid()->setFocus();
}

void frmHledani_podle::offerNearestDesignations()
{
    std::vector<search::Suggestion> suggestions;
    const QStringList countries = searchWindow().countries().codes();
    // Any `std::exception` from the lookup leaves `suggestions` empty, which falls through to the
    // plain not-found message.
    try {
        suggestions = m_mode == search::SearchMode::Designation
                          ? search::designationSuggestions(host().connection(),
                                                           m_designation->text(), countries)
                          : search::standardSuggestions(host().connection(), m_kind->text(),
                                                        m_number->text(), countries);
    } catch (const std::exception&) {
        // Without suggestions the search says only that nothing was found.
    }
    const QString notFound = app::txt(searchWindow().notFoundText());
    if (suggestions.empty()) {
        ShowMessage(this, notFound);
        firstField()->setFocus();
        return;
    }
    const bool designations = m_mode == search::SearchMode::Designation;
    const int chosen =
        chooseSuggestion(this, notFound, app::txt(designations ? 2868 : 2965), suggestions);
    // A negative `chosen` means no suggestion was taken; focus goes back to the first field
    // without a new search.
    if (chosen < 0) {
        firstField()->setFocus();
        return;
    }
    const search::Suggestion& suggestion = suggestions[static_cast<size_t>(chosen)];
    if (m_mode == search::SearchMode::Designation) {
        m_designation->setText(suggestion.designation);
    } else {
        m_kind->setText(suggestion.standardKind);
        m_number->setText(suggestion.standardNumber);
    }
    // Searches again with the chosen designation or standard in the fields; `search` handles this
    // run like any other.
    search();
}

void frmHledani_podle::criterionEdited(QLabel* label)
{
    // `hasCommands` guards text changes that arrive before the constructor installs the command
    // set; the mark and the switch back happen only when the command set accepts the edit.
    if (!hasCommands() || !searchWindow().criterionEdited())
        return;
    colour(label, true);
    showInputState();
}

// Puts the window back into its input form: result part and pane hidden, search enabled, both
// composition buttons off, frame fitted to the input size.
void frmHledani_podle::showInputState()
{
    m_results->hide();
    m_pane->hide();
    m_search->setEnabled(true);
    m_showComposition->setEnabled(false); // no grade to show the composition of
    m_hideComposition->setEnabled(false);
    setWindowTitle(searchWindow().caption());
    fitFrame();
}

// Disabling the search button here is why `search` returns at once while a result exists.
// `onDisplayModeChanged` then decides whether the pane is shown and refits the frame.
void frmHledani_podle::showResultState()
{
    m_results->show();
    m_search->setEnabled(false);
    setWindowTitle(searchWindow().caption());
    onDisplayModeChanged(searchWindow().displayMode());
}

// Example: with a result and the pane shown it asks for 11565 x 5985 twips; in the input form it
// asks for 6630 x 2310. Activating the layout first makes `minimumSizeHint` match the widgets
// shown now, and `expandedTo` keeps the frame from getting smaller than the layout needs.
void frmHledani_podle::fitFrame()
{
    const bool result = searchWindow().hasResult();
    const bool composition = m_pane->isVisibleTo(this);
    QSize wanted = controls::twips(*this, composition ? WithCompositionWidth : InputWidth,
                                   result ? ResultHeight : InputHeight);
    if (auto* own = layout())
        own->activate();
    fitFrameTo(wanted.expandedTo(minimumSizeHint()),
               result ? app::RowRoom::Screenful : app::RowRoom::AsAsked);
}

// The viewport width is converted to twips at the grid's DPI, because `gridLayout` divides that
// width between the columns.
void frmHledani_podle::onTableLoaded()
{
    // The standard and material columns share the grid's width as it is now.
    const int gridWidth = app::twipsFromPixels(grid()->viewport()->width(), grid()->logicalDpiX());
    applyGridLayout(*grid(), *model(),
                    results::gridLayout(results::ResultGrid::SearchGrades,
                                        commands().context().jazykData, gridWidth));
}

// The pane is shown only in a non-basic mode and only with a result. "Show" is enabled only when a
// result exists and the pane is hidden; "hide" is enabled only while the pane is shown. The pane
// is set before `fitFrame` because the fitted width depends on it.
void frmHledani_podle::onDisplayModeChanged(results::DisplayMode mode)
{
    const bool composition = mode != results::DisplayMode::Basic && searchWindow().hasResult();
    m_pane->setVisible(composition);
    m_showComposition->setEnabled(!composition && searchWindow().hasResult());
    m_hideComposition->setEnabled(composition);
    if (composition)
        m_pane->render(searchWindow().composition());
    fitFrame();
}

void frmHledani_podle::onActivated()
{
    m_close->setText(app::txt(237));
    m_close->setToolTip(app::txt(217));
}

// The list is filled from the command set on its first opening only. It is placed just under the
// field at 1335 x 1035 twips, with row 0 current and focus in the list so the arrow keys and Enter
// work there.
void frmHledani_podle::showKinds()
{
    if (m_kinds->count() == 0)
        m_kinds->addItems(searchWindow().standardKinds());
    const QPoint below = m_kind->mapToGlobal(QPoint(0, m_kind->height()));
    m_kinds->setGeometry(QRect(below, controls::twips(*this, 1335, 1035)));
    m_kinds->show();
    m_kinds->setCurrentRow(0);
    m_kinds->setFocus();
}

// The visibility check makes repeated calls do nothing: hiding the list and moving focus away from
// it each send an event that the filter turns into another call. Because focus-out also takes the
// current item, clicking away right after opening still fills the field with row 0.
void frmHledani_podle::takeKind()
{
    if (!m_kinds->isVisible())
        return;
    if (const QListWidgetItem* item = m_kinds->currentItem())
        m_kind->setText(item->text());
    m_kinds->hide();
    m_kind->setFocus();
}

bool frmHledani_podle::eventFilter(QObject* watched, QEvent* event)
{
    // The double click is consumed, so the line edit does not also handle it.
    if (watched == m_kind && event->type() == QEvent::MouseButtonDblClick) {
        showKinds();
        return true;
    }
    if (watched == m_kinds && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        takeKind();
    return ResultWindowBase::eventFilter(watched, event);
}
