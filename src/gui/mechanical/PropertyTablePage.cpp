/*
 * Shows one property table of a grade. showLines copies the lines and the heading into m_lines and
 * m_heading. It then fills a read-only, single-row-selection, three-column grid and shows the
 * first line's note in the box below. The note box, the button states, printing, preview and HTML
 * export all read those copies, not the grid, so they follow the last showLines. The property
 * column is refitted after each fill, resize and show, because its width depends on the viewport.
 */
#include "mechanical/PropertyTablePage.h"

#include "app/TextTable.h"
#include "mechanical/PropertyHtml.h"
#include "widgets/FrmMBox.h"
#include "widgets/SaveFileDialog.h"

#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace
{

// Blue marks a note label whose box has text; black marks an empty one.
void colourLabel(QLabel& label, bool blue)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, blue ? Qt::blue : Qt::black);
    label.setPalette(palette);
}

QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

PropertyTablePage::PropertyTablePage(const Names& names, QWidget* parent)
    : QWidget(parent), m_table(new QTableWidget(0, 3, this)), m_noteLabel(new QLabel(this)),
      m_note(new QTextEdit(this)), m_export(namedButton(names.exportButton, this)),
      m_preview(namedButton(names.previewButton, this)),
      m_print(namedButton(names.printButton, this))
{
    m_table->setObjectName(QLatin1String(names.grid));
    m_noteLabel->setObjectName(QLatin1String(names.noteLabel));
    m_note->setObjectName(QLatin1String(names.noteBox));
    m_note->setReadOnly(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // The property fits its names up to a third of the table (fitPropertyColumn); value and
    // note share the rest and wrap their text.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->setWordWrap(true);
    QFont bold = m_table->horizontalHeader()->font();
    bold.setBold(true);
    m_table->horizontalHeader()->setFont(bold);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 0, 0, 1, 4);
    layout->addWidget(m_noteLabel, 1, 0, 1, 4);
    layout->addWidget(m_note, 2, 0, 1, 4);
    layout->addWidget(m_export, 3, 1);
    layout->addWidget(m_preview, 3, 2);
    layout->addWidget(m_print, 3, 3);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 3);
    layout->setRowStretch(2, 1);

    // Only the new current row is taken from the signal; the new column and the previous cell are
    // ignored.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) { showNoteOf(row); });
    connect(m_export, &QPushButton::clicked, this, &PropertyTablePage::exportTable);
    connect(m_preview, &QPushButton::clicked, this, &PropertyTablePage::preview);
    connect(m_print, &QPushButton::clicked, this, &PropertyTablePage::print);
    // Captions come first; clear then starts the page with no lines, which empties the note box
    // and disables all three buttons.
    retranslate();
    clear();
}

void PropertyTablePage::retranslate()
{
    m_table->setHorizontalHeaderLabels({app::txt(362), app::txt(296), app::txt(248)});
    m_noteLabel->setText(app::txt(248));
    m_export->setText(QStringLiteral("Export"));
    m_preview->setText(app::txt(271));
    m_print->setText(app::txt(313));
}

void PropertyTablePage::showLines(const std::vector<mechanical::PropertyLine>& lines,
                                  const QString& heading)
{
    m_lines = lines;
    m_heading = heading;
    // setRowCount drops the rows of the previous table; the grid takes ownership of every item set
    // below.
    m_table->setRowCount(static_cast<int>(lines.size()));
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const mechanical::PropertyLine& line = lines[row];
        auto* property = new QTableWidgetItem(line.property);
        property->setForeground(Qt::red);
        property->setFont(bold);
        auto* note = new QTableWidgetItem(line.note);
        note->setBackground(Qt::cyan);
        m_table->setItem(row, 0, property);
        m_table->setItem(row, 1, new QTableWidgetItem(line.value));
        m_table->setItem(row, 2, note);
    }
    fitPropertyColumn();
    // The note box is filled directly: row 0 for a non-empty table, and -1, which empties it,
    // otherwise.
    showNoteOf(lines.empty() ? -1 : 0);
    setOutputEnabled(!lines.empty());
}

void PropertyTablePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPropertyColumn();
}

void PropertyTablePage::showEvent(QShowEvent* event)
{
    // A page filled behind another tab had no width to share yet.
    QWidget::showEvent(event);
    fitPropertyColumn();
}

void PropertyTablePage::fitPropertyColumn()
{
    // Long property names must not squeeze the value and the note below their captions on a
    // narrow table (a large screen scale): they wrap beyond a third of the table.
    // Every name counts, also while the page is hidden behind another tab: the table itself
    // would measure only the rows its (then empty) viewport shows.
    const int captions = m_table->horizontalHeader()->sectionSizeHint(0);
    int names = captions;
    for (int row = 0; row < m_table->rowCount(); ++row)
        names = std::max(names, m_table->sizeHintForIndex(m_table->model()->index(row, 0)).width());
    // Width is max(caption, min(longest name, a third of the viewport)). For example, with
    // viewport 900, caption 80 and longest name 420, the width is max(80, min(420, 300)) = 300.
    // With a viewport of 150, the third is 50, so the caption width of 80 wins.
    m_table->setColumnWidth(0,
                            std::max(captions, std::min(names, m_table->viewport()->width() / 3)));
    // Rows are resized after the width is set, so wrapped names and notes get their full height.
    m_table->resizeRowsToContents();
}

void PropertyTablePage::clear()
{
    showLines({}, QString());
}

void PropertyTablePage::setOutputEnabled(bool enabled)
{
    // The request is combined with hasLines, so no caller can enable export, preview or print on
    // an empty table.
    for (QPushButton* button : {m_export, m_preview, m_print})
        button->setEnabled(enabled && hasLines());
}

void PropertyTablePage::showNoteOf(int row)
{
    // Any row outside the stored lines, including -1, yields an empty note.
    const QString note =
        row >= 0 && row < static_cast<int>(m_lines.size()) ? m_lines[row].note : QString();
    m_note->setPlainText(note);
    colourLabel(*m_noteLabel, !note.isEmpty());
}

void PropertyTablePage::printTo(QPrinter& printer) const
{
    QTextDocument document;
    document.setHtml(mechanical::propertyTableHtml(m_heading, m_lines));
    document.print(&printer);
}

void PropertyTablePage::exportTable()
{
    if (!hasLines()) {
        // Export of an empty table says text 506 and opens no dialog.
        ShowMessage(this, app::txt(506));
        return;
    }
    const QString path =
        gui::askSaveFileName(this, QStringLiteral("Export"), m_exportFolder, QString(),
                             QStringLiteral("Brex print files (*.html)"));
    // An empty path is a cancelled dialog: nothing is written and nothing is said.
    if (path.isEmpty())
        return;
    if (!mechanical::writePropertyTableHtml(path, m_heading, m_lines))
        ShowMessage(this, app::txt(2125), 3, app::txt(100));
}

void PropertyTablePage::preview()
{
    QPrintPreviewDialog dialog(this);
    // The preview may ask for pages more than once; each request renders the same HTML document as
    // printTo.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printTo(*printer); });
    dialog.exec();
}

void PropertyTablePage::print()
{
    // The print dialog runs on a high-resolution printer; printTo runs only when the user accepts.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}
