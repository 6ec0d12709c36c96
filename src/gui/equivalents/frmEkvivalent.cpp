/*
 * Shows a set of source grades in the base class's grid and, after a search, the equivalent grades
 * found for them in a second grid beside it, with a detail pane below that describes the current
 * found row. Ekviv asks for countries and runs the search on the EquivalentsWindow command set. By
 * the outcome, it widens the window to show the found side, reports that nothing was found, or
 * writes the failure to a log. Moving in either grid moves the other to the matching grade, and
 * m_syncing stops that from bouncing back and forth. NactiTexty reapplies captions and grid
 * layouts after construction, on a language change and when a caller caption is set.
 */
#include "equivalents/frmEkvivalent.h"

#include "app/TextTable.h"
#include "controls/Twips.h"
#include "db/ResultSet.h"
#include "equivalents/EquivalentDetailPane.h"
#include "equivalents/FoundGridModel.h"
#include "results/ColumnFiller.h"
#include "results/CounterRow.h"
#include "results/GridColumns.h"
#include "results/GridDetailSplitter.h"
#include "results/MergedCellDelegate.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "shell/MainWindowState.h"
#include "widgets/FrmMBox.h"
#include "widgets/frmZeme.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// The designed sizes, in twips: the source grid alone, and with the found grades beside it.
constexpr int SourceWidth = 5600;
constexpr int ResultWidth = 11750;
constexpr int DesignHeight = 5100;

// "12 050\r\n(CZE)" without the line break and the country: the source's designation.
QString designationOfLabel(const QString& label)
{
    // Drops the last 7 characters, which are the line break and the bracketed country: "12
    // 050\r\n(CZE)" has 13 characters and becomes "12 050". A label of 7 characters or fewer is
    // returned whole.
    return label.size() > 7 ? label.left(label.size() - 7) : label;
}

// A read-only line edit with the given object name. With red set, its text is drawn in red.
QLineEdit* lockedText(const QString& name, QWidget* parent, bool red)
{
    auto* text = new QLineEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    if (red) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::Text, Qt::red);
        text->setPalette(palette);
    }
    return text;
}

QLabel* namedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Builds both sides of the window, but only the source side is shown at first. The found side and
// the detail pane stay hidden until Ekviv finds something.
frmEkvivalent::frmEkvivalent(ResultWindowHost& host, Kind kind,
                             results::GradeTableCountries countries, bool openedFromMenu,
                             QWidget* parent)
    : ResultWindowBase(host, std::move(countries), parent), m_kind(kind),
      m_openedFromMenu(openedFromMenu), m_accuracyCaption(namedLabel("lblStupPres", this)),
      m_accuracy(new QComboBox(this)), m_foundCounter(namedLabel("Label4", this)),
      m_foundGrid(new QTableView(this)), m_resultSide(new QWidget(this)),
      m_detail(new EquivalentDetailPane(this))
{
    setObjectName(QStringLiteral("frmEkvivalent"));
    grid()->setObjectName(QStringLiteral("tdbCSK"));
    m_accuracy->setObjectName(QStringLiteral("cmbStupPres"));
    // Items "1" to "6", so combo index i stands for grade i + 1, which chooseAccuracy relies on.
    for (int grade = 1; grade <= 6; ++grade)
        m_accuracy->addItem(QString::number(grade));
    QPalette blue = m_accuracyCaption->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_accuracyCaption->setPalette(blue);
    for (int side = 0; side < 2; ++side) {
        m_designation[side] = namedLabel(QStringLiteral("Label%1").arg(side + 1), this);
        m_text[side] = lockedText(QStringLiteral("Text%1").arg(side + 1), this, true);
        m_materialCaption[side] = namedLabel(QStringLiteral("lblDruhMat(%1)").arg(side), this);
        m_material[side] = lockedText(QStringLiteral("txtDruhMat(%1)").arg(side), this, false);
    }

    m_foundGrid->setObjectName(QStringLiteral("tdbEkv"));
    m_foundGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_foundGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_foundGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_foundGrid->setWordWrap(false);
    m_foundGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_foundGrid->verticalHeader()->hide();
    // The found grid gets the same merging state from the host as the source grid gets further
    // down.
    auto* merging = new MergedCellDelegate(m_foundGrid);
    merging->setMerging(host.state().Mer);
    m_foundGrid->setItemDelegate(merging);

    auto* left = new QGridLayout;
    left->addWidget(m_designation[0], 0, 0);
    left->addWidget(m_text[0], 0, 1);
    left->addWidget(m_materialCaption[0], 1, 0);
    left->addWidget(m_material[0], 1, 1);
    left->addWidget(grid(), 2, 0, 1, 2);
    left->addWidget(addCounterRow(QStringLiteral("Label3"), QStringLiteral("Label5")), 3, 0, 1, 2);
    auto* right = new QGridLayout(m_resultSide);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_designation[1], 0, 0);
    right->addWidget(m_text[1], 0, 1);
    right->addWidget(m_accuracyCaption, 0, 2);
    right->addWidget(m_accuracy, 0, 3);
    right->addWidget(m_materialCaption[1], 1, 0);
    right->addWidget(m_material[1], 1, 1, 1, 3);
    right->addWidget(m_foundGrid, 2, 0, 1, 4);
    right->addWidget(m_foundCounter, 3, 0, 1, 4);
    right->setColumnStretch(1, 1);
    auto* gridPart = new QWidget(this);
    auto* grids = new QHBoxLayout(gridPart);
    grids->setContentsMargins(0, 0, 0, 0);
    // The stretch factors are 5600 for the source side and 11750 - 5600 = 6150 for the found side,
    // so a window widened to ResultWidth splits in the designed proportion.
    grids->addLayout(left, SourceWidth);
    grids->addWidget(m_resultSide, ResultWidth - SourceWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(toolbar());
    layout->addWidget(
        new GridDetailSplitter(*this, gridPart, m_detail, app::SettingKey::EquivalentsGridShare),
        1);

    app::MainWindowState& state = host.state();
    const results::WindowContext context = windowContext(equivalents::windowKindOf(kind));
    // Must come before FoundGridModel is built and before equivalentsWindow() is called, because
    // both go through commands().
    setCommands(std::make_unique<equivalents::EquivalentsWindow>(context, kind, this->countries()));
    // The source grid's delegate is cast to MergedCellDelegate so that it follows the host's
    // merging state.
    static_cast<MergedCellDelegate*>(grid()->itemDelegate())->setMerging(state.Mer);
    // Rows are the font height plus 6 pixels in both grids, so the rows of the two sides line up.
    grid()->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_foundGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_foundModel = new FoundGridModel(equivalentsWindow(), this);
    m_foundGrid->setModel(m_foundModel);
    // Selecting a found row, by the user or by setCurrentIndex here, runs onFoundRowChanged with
    // that row.
    connect(m_foundGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onFoundRowChanged(current.row()); });
    connect(&equivalentsWindow(), &equivalents::EquivalentsWindow::foundChanged, this,
            &frmEkvivalent::onFoundLoaded);
    // Keeps the latest database failure text for reportSearchFailure. Ekviv clears it before each
    // search.
    connect(&equivalentsWindow(), &results::CommandSet::databaseFailed, this,
            [this](const QString& description) { m_lastFailure = description; });
    // activated fires only on a user's choice, so the setCurrentIndex calls in Ekviv and
    // chooseAccuracy do not re-enter chooseAccuracy.
    connect(m_accuracy, &QComboBox::activated, this, &frmEkvivalent::chooseAccuracy);

    // Only a window of the composition kind grades what it finds.
    m_accuracy->setVisible(kind == Kind::Composition);
    m_accuracyCaption->setVisible(kind == Kind::Composition);
    // The window starts at the source width and the designed height. showResults widens it later.
    m_resultSide->hide();
    m_detail->hide();
    resize(controls::twips(*this, SourceWidth, DesignHeight));
    NactiTexty();
}

equivalents::EquivalentsWindow& frmEkvivalent::equivalentsWindow() const
{
    // Valid because the constructor installed an EquivalentsWindow as the command set.
    return static_cast<equivalents::EquivalentsWindow&>(commands());
}

bool frmEkvivalent::resultsShown() const
{
    // isHidden, not isVisible, so the answer stays right while the window itself is not yet shown.
    return !m_resultSide->isHidden();
}

QString frmEkvivalent::countryText() const
{
    const QString searched = equivalentsWindow().searchedCountryText();
    // The countries of the last search once one gave any text, and otherwise the base class's
    // text.
    return searched.isEmpty() ? ResultWindowBase::countryText() : searched;
}

void frmEkvivalent::setCallerCaption(const QString& caption)
{
    m_callerCaption = caption;
    // Rebuilds the title so that it carries the new caption.
    NactiTexty();
}

void frmEkvivalent::NactiTexty()
{
    const bool similarity = m_kind == Kind::Similarity;
    // Without a caller caption the title is the kind's own text. With one it is "caption (kind
    // text)".
    if (m_callerCaption.isEmpty())
        setWindowTitle(app::txt(similarity ? 108 : 109));
    else
        setWindowTitle(m_callerCaption + QStringLiteral(" (") + app::txt(similarity ? 384 : 385) +
                       QLatin1Char(')'));
    for (int side = 0; side < 2; ++side) {
        m_designation[side]->setText(app::txt(235));
        m_designation[side]->setToolTip(app::txt(287));
        m_materialCaption[side]->setText(app::txt(416));
    }
    m_accuracyCaption->setText(app::txt(411));
    m_detail->retranslate();
    toolbar()->retranslate();
    refreshCounters();
    // Grid layouts carry translated captions, so they are reapplied only once a command set with
    // loaded rows exists.
    if (hasCommands() && commands().rows()) {
        onTableLoaded();
        applyFoundLayout();
    }
}

void frmEkvivalent::changeEvent(QEvent* event)
{
    // Captions are retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    ResultWindowBase::changeEvent(event);
}

void frmEkvivalent::onTableLoaded()
{
    // Captions, widths and hidden columns of the source grid come from the EquivalentSources
    // layout for the data language.
    applyGridLayout(*grid(), *model(),
                    results::gridLayout(results::ResultGrid::EquivalentSources,
                                        commands().context().jazykData));
}

void frmEkvivalent::Ekviv()
{
    equivalents::EquivalentsWindow& core = equivalentsWindow();
    // Nothing happens while the command set is still working, or when there are no source grades
    // to search from.
    if (core.Pracuji() || !core.rows())
        return;
    host().setProgress(1);
    host().state().fZeme = true;
    gui::CountryDialogOptions options;
    options.caption = windowTitle();
    options.pozadi = host().state().Pozadi;
    const QString pom = gui::frmZeme::choose(host().databaseKind(), options, this);
    // The country dialog returns "!" when it was cancelled. The progress indicator is reset and
    // the window may close.
    if (pom == QLatin1String("!")) {
        host().setProgress(0);
        countriesCancelled();
        return;
    }
    // fromChoice may give nothing. The search then gets an empty country list.
    const auto chosen = results::GradeTableCountries::fromChoice(host().databaseKind(), pom);
    const data::DatabaseKind kind = host().databaseKind();
    m_lastFailure.clear();
    // The callback lets the host confirm each stored composition before the search uses it. Its
    // answer goes back to core.Ekviv.
    const auto outcome = core.Ekviv(chosen ? chosen->codes() : QStringList(),
                                    [this, kind](const equivalents::SourceGrade&,
                                                 const equivalents::StoredComposition& stored) {
                                        return host().confirmEquivalentsComposition(
                                            this, equivalents::entryOf(stored, kind));
                                    });
    using Outcome = equivalents::EquivalentsWindow::Outcome;
    switch (outcome) {
    case Outcome::Found:
        // After a successful search the combo shows its last item, index 5 (grade 6).
        m_shownAccuracy = 5;
        m_accuracy->setCurrentIndex(m_shownAccuracy);
        showResults(true);
        m_foundGrid->setFocus();
        break;
    case Outcome::NothingFound:
        showResults(false);
        ShowMessage(this, app::txt(505), 0, windowTitle());
        // A similarity window handed grades by another window closes once the user has seen the
        // message. A window from the menu stays open.
        if (m_kind == Kind::Similarity && !m_openedFromMenu)
            closeWindow();
        break;
    case Outcome::NoComposition:
        // Focus goes back to the source grid. The found side keeps whatever it showed before.
        ShowMessage(this, app::txt(666), 3);
        grid()->setFocus();
        break;
    case Outcome::Cancelled:
        grid()->setFocus();
        break;
    case Outcome::Failed:
        showResults(false);
        reportSearchFailure();
        break;
    }
}

void frmEkvivalent::countriesCancelled()
{
    if (m_openedFromMenu)
        return;
    // A window opened for a single handed-over grade has nothing left to show, so it closes
    // without asking.
    if (commands().rowCount() == 1) {
        closeWindow();
        return;
    }
    // The window stays open only when the message returns 1. Any other answer closes it.
    if (ShowMessage(this, app::txt(368), 8) == 1)
        grid()->setFocus();
    else
        closeWindow();
}

void frmEkvivalent::closeWindow()
{
    frame()->close();
}

void frmEkvivalent::reportSearchFailure()
{
    // The failure has been shown once; the log keeps it for whoever looks into it.
    if (m_lastFailure.isEmpty())
        return;
    // error.log is placed in the folder that QFileInfo::absolutePath reports for the temp folder
    // path.
    const QString path =
        QDir(QFileInfo(host().tempFolder()).absolutePath()).filePath(QStringLiteral("error.log"));
    QFile log(path);
    // Truncate keeps only the latest failure in the log. If the file cannot be opened, no message
    // is shown.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    const QByteArray text = (m_lastFailure + QLatin1Char('\n')).toUtf8();
    // The message naming the log appears only when every byte was written and flushed.
    if (log.write(text) == text.size() && log.flush())
        ShowMessage(this, app::txt(2558).arg(QDir::toNativeSeparators(path)), 3);
}

void frmEkvivalent::showResults(bool shown)
{
    // Returning early when nothing changes avoids resizing the frame again.
    if (resultsShown() == shown)
        return;
    m_resultSide->setVisible(shown);
    // The detail pane comes with the found side only when the display mode is not Basic.
    m_detail->setVisible(shown && commands().displayMode() != results::DisplayMode::Basic);
    // The width switches between the two design widths, and fitHeight then adds the detail pane's
    // height if the pane is shown.
    fitFrameTo({controls::twips(*this, shown ? ResultWidth : SourceWidth), height()});
    fitHeight();
}

void frmEkvivalent::onFoundLoaded()
{
    // The first found row is made current at the "zeme" column. That runs onFoundRowChanged(0),
    // which fills the right-hand texts and the counter and moves the source grid to that row's
    // grade.
    m_foundModel->reload();
    applyFoundLayout();
    if (m_foundModel->rowCount() > 0)
        m_foundGrid->setCurrentIndex(
            m_foundModel->index(0, m_foundModel->columnOf(QStringLiteral("zeme"))));
    else
        m_foundCounter->clear();
}

void frmEkvivalent::applyFoundLayout()
{
    const results::GridLayout layout = results::gridLayout(
        m_kind == Kind::Similarity ? results::ResultGrid::SimilarEquivalents
                                   : results::ResultGrid::CompositionEquivalents,
        commands().context().jazykData);
    // All columns are unhidden first, so columns hidden by an earlier layout come back before this
    // layout hides its own.
    for (int column = 0; column < m_foundModel->columnCount(); ++column)
        m_foundGrid->setColumnHidden(column, false);
    for (const QString& field : layout.hiddenFields) {
        const int index = m_foundModel->columnOf(field);
        if (index >= 0)
            m_foundGrid->setColumnHidden(index, true);
    }
    QSet<int> merged;
    // A caption is set even for a field the model lacks. Only fields that are present go into the
    // merged set.
    for (const results::GridColumn& column : layout.columns) {
        m_foundModel->setColumnCaption(column.field, app::txt(column.caption));
        const int index = m_foundModel->columnOf(column.field);
        if (index < 0)
            continue;
        merged.insert(index);
    }
    static_cast<MergedCellDelegate*>(m_foundGrid->itemDelegate())->setMergedColumns(merged);
    // The lambda maps field names to model columns for ColumnFiller. It holds the model pointer,
    // not this window.
    ColumnFiller::keepFilled(
        *m_foundGrid, *m_foundModel,
        [model = m_foundModel](const QString& field) { return model->columnOf(field); }, layout);
}

void frmEkvivalent::onFoundRowChanged(int row)
{
    // -1 comes when the current index is cleared. The texts and counter keep their last values.
    if (row < 0)
        return;
    const QString jazykData = commands().context().jazykData;
    m_material[1]->setText(
        m_foundModel->value(row, jazykData + QStringLiteral("vyznam")).toString());
    m_text[1]->setText(m_foundModel->value(row, QStringLiteral("znacka")).toString());
    const db::ResultSet* rows = equivalentsWindow().foundRows();
    // The counter shows 1-based position over the total, so row 2 of 10 rows reads "3/10". The
    // total is 0 when there is no result set.
    m_foundCounter->setText(QStringLiteral("%1/%2").arg(row + 1).arg(rows ? rows->rowCount() : 0));
    // goToSource moves the source grid, which calls onCurrentRowChanged. The flag stops that call
    // from moving the found grid back.
    if (!m_syncing) {
        m_syncing = true;
        equivalentsWindow().goToSource(
            m_foundModel->value(row, QStringLiteral("ki_pz")).toLongLong());
        m_syncing = false;
    }
    if (m_detail->isVisible())
        showDetail(row);
}

void frmEkvivalent::onCurrentRowChanged(int row)
{
    Q_UNUSED(row)
    results::CommandSet& core = commands();
    const QString jazykData = core.context().jazykData;
    m_material[0]->setText(core.currentValue(jazykData + QStringLiteral("vyznam")).toString());
    m_text[0]->setText(core.currentValue(QStringLiteral("znacka")).toString());
    // The left-hand texts follow the source grid always. Only the found grid's position waits for
    // a shown result side and for a move that does not come from the found grid itself.
    if (m_syncing || !resultsShown())
        return;
    const int found = equivalentsWindow().firstFoundRowOf(
        core.currentValue(QStringLiteral("key_int")).toLongLong());
    // -1 means no grade was found for this source, and the found grid stays where it was.
    if (found < 0)
        return;
    // Setting the found grid's row still fills its texts and detail, but the flag keeps
    // onFoundRowChanged from calling goToSource.
    m_syncing = true;
    m_foundGrid->setCurrentIndex(
        m_foundModel->index(found, m_foundModel->columnOf(QStringLiteral("zeme"))));
    m_syncing = false;
}

void frmEkvivalent::showDetail(int foundRow)
{
    equivalents::EquivalentsWindow& core = equivalentsWindow();
    const QString jazykData = core.context().jazykData;
    // The composition kind compares with the grade it searched, whatever row is current now.
    const auto& searched = core.searchedSource();
    // Without a searched source, or for the similarity kind, the source comes from the found row's
    // "ki_pz" and "pro_znacku".
    const bool composition = m_kind == Kind::Composition && searched;
    const qint64 sourceKey =
        composition ? searched->key_int
                    : m_foundModel->value(foundRow, QStringLiteral("ki_pz")).toLongLong();
    const QString sourceDesignation =
        composition ? searched->znacka
                    : designationOfLabel(
                          m_foundModel->value(foundRow, QStringLiteral("pro_znacku")).toString());
    QString note;
    // If compositionNote throws, the note stays empty and the rest of the detail still shows.
    try {
        note = equivalents::compositionNote(core.connection(), jazykData, sourceKey);
    } catch (const std::exception&) {
        // The detail stays without the note; the grids go on.
    }
    m_detail->showSource(sourceDesignation, note);
    m_detail->showFound(
        m_foundModel->value(foundRow, QStringLiteral("znacka")).toString(),
        m_foundModel->value(foundRow, jazykData + QStringLiteral("poznamka")).toString());
    // An explanation is asked for only in the composition kind and only when the found row has a
    // nonzero "key_int". Otherwise the pane gets std::nullopt.
    const bool explained =
        composition && m_foundModel->value(foundRow, QStringLiteral("key_int")).toLongLong() != 0;
    m_detail->showExplanation(explained ? core.explainFoundRow(foundRow) : std::nullopt,
                              core.searchedEntry() ? &*core.searchedEntry() : nullptr);
    fitHeight();
}

void frmEkvivalent::onDisplayModeChanged(results::DisplayMode mode)
{
    // The detail pane is shown only when the mode is not Basic and the found side is visible. It
    // is then filled for the current found row, if there is one.
    const bool detail = mode != results::DisplayMode::Basic && resultsShown();
    m_detail->setVisible(detail);
    if (detail && m_foundGrid->currentIndex().isValid())
        showDetail(m_foundGrid->currentIndex().row());
    fitHeight();
}

void frmEkvivalent::fitHeight()
{
    // The detail display adds its height to that of the grids; without it the window takes
    // its designed height again.
    const int grids = controls::twips(*this, DesignHeight);
    // The reason and its bars may just have changed what the display needs.
    m_detail->layout()->invalidate();
    // For example, the design height of 5100 twips in pixels, plus the pane's size hint when the
    // pane is shown. The width stays as it is.
    const int height = m_detail->isHidden() ? grids : grids + m_detail->sizeHint().height();
    fitFrameTo({width(), height});
}

void frmEkvivalent::chooseAccuracy(int index)
{
    // Choosing the grade that is already shown does nothing.
    if (index == m_shownAccuracy)
        return;
    // The combo index plus one is the grade: index 2 asks for grade 3.
    if (equivalentsWindow().showGrade(index + 1)) {
        m_shownAccuracy = index;
    } else {
        ShowMessage(this, app::txt(667), 3);
        // When showGrade refuses, the combo goes back to the grade still shown. setCurrentIndex
        // does not emit activated, so there is no recursion.
        m_accuracy->setCurrentIndex(m_shownAccuracy);
    }
    m_foundGrid->setFocus();
}
