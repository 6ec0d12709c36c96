/*
 * Builds the pane as a grid: the two read-only notes side by side, then the caption, the
 * explanation text and the composition bars across both columns. showSource and showFound each
 * rewrite one note, with the designation in bold above the trimmed note. showExplanation shows or
 * hides the last three widgets together. When they are shown, it fills the bars by pairing each
 * verdict with the entered composition row of the same element. The constructor starts with the
 * explanation hidden and sets the caption through retranslate().
 */
#include "equivalents/EquivalentDetailPane.h"

#include "app/TextTable.h"
#include "equivalents/CompositionBars.h"
#include "equivalents/CompositionEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>

namespace
{

QTextEdit* detailText(const char* name, QWidget* parent)
{
    auto* text = new QTextEdit(parent);
    text->setObjectName(QLatin1String(name));
    text->setReadOnly(true);
    return text;
}

// Replaces the whole content, then moves the cursor back to the start so the view opens at the
// top.
void showGrade(QTextEdit& text, const QString& designation, const QString& note)
{
    text.clear();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor = text.textCursor();
    cursor.insertText(designation, bold);
    // An explicit default format stops the bold from carrying on into the line break and the note.
    cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    cursor.insertText(note.trimmed(), QTextCharFormat());
    text.moveCursor(QTextCursor::Start);
}

} // namespace

EquivalentDetailPane::EquivalentDetailPane(QWidget* parent)
    : QWidget(parent), m_source(detailText("rtfText1", this)),
      m_found(detailText("rtfText2", this)), m_whyCaption(new QLabel(this)),
      m_why(new QLabel(this)), m_bars(new CompositionBars(this))
{
    m_whyCaption->setObjectName(QStringLiteral("lblProc"));
    m_why->setObjectName(QStringLiteral("txtProc"));
    m_why->setWordWrap(true);
    m_why->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_source, 0, 0);
    layout->addWidget(m_found, 0, 1);
    layout->addWidget(m_whyCaption, 1, 0, 1, 2);
    layout->addWidget(m_why, 2, 0, 1, 2);
    layout->addWidget(m_bars, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // The notes take a few lines; the reason and its bars take what they need.
    const int noteHeight = fontMetrics().lineSpacing() * 5 + 8;
    m_source->setFixedHeight(noteHeight);
    m_found->setFixedHeight(noteHeight);
    // The pane opens without an explanation until one is given.
    showExplanation(std::nullopt, nullptr);
    retranslate();
}

void EquivalentDetailPane::retranslate()
{
    m_whyCaption->setText(app::txt(2559));
}

void EquivalentDetailPane::showSource(const QString& designation, const QString& note)
{
    showGrade(*m_source, designation, note);
}

void EquivalentDetailPane::showFound(const QString& designation, const QString& note)
{
    showGrade(*m_found, designation, note);
}

void EquivalentDetailPane::showExplanation(
    const std::optional<equivalents::Explanation>& explanation,
    const equivalents::CompositionEntry* entry)
{
    // Both are needed: the text comes from the explanation, and the source limits of the bars come
    // from the entry.
    const bool shown = explanation && entry;
    for (QWidget* part : {static_cast<QWidget*>(m_whyCaption), static_cast<QWidget*>(m_why),
                          static_cast<QWidget*>(m_bars)})
        part->setVisible(shown);
    if (!shown) {
        m_why->clear();
        // Clearing the bars also resets their size hint to an empty list.
        m_bars->setElements({});
        return;
    }
    m_why->setText(equivalents::explanationText(*explanation, app::decimalMark()));
    std::vector<CompositionBars::Element> bars;
    for (const equivalents::ElementVerdict& v : explanation->elements) {
        // Each verdict's element is looked up among the entered rows. The source bar takes the
        // entered limits and the found bar takes the stored ones. A limit that limitValue cannot
        // give becomes 0, which CompositionBars reads as not given.
        const int row = entry->rowOf(v.element);
        const equivalents::ElementEntry& entered = entry->row(row);
        bars.push_back({v.element, equivalents::limitValue(entered.minimum).value_or(0),
                        equivalents::limitValue(entered.maximum).value_or(0), v.stored.minimum,
                        v.stored.maximum});
    }
    m_bars->setElements(std::move(bars));
}
