#pragma once

#include "equivalents/EquivalentExplanation.h"

#include <QWidget>

#include <optional>

class CompositionBars;
class QLabel;
class QTextEdit;

// The detail display of the equivalents window: the source grade and the found grade, each
// with its composition note (`rtfText1`, `rtfText2`), and for an equivalent by composition why
// it has its accuracy grade, in words and as bars.
class EquivalentDetailPane : public QWidget
{
    Q_OBJECT
public:
    explicit EquivalentDetailPane(QWidget* parent = nullptr);

    void showSource(const QString& designation, const QString& note);
    void showFound(const QString& designation, const QString& note);
    // The reason of a found grade's accuracy grade; nullopt hides it (similarity kind).
    void showExplanation(const std::optional<equivalents::Explanation>& explanation,
                         const equivalents::CompositionEntry* entry);
    void retranslate();

    QTextEdit* sourceText() const { return m_source; }
    QTextEdit* foundText() const { return m_found; }
    QLabel* explanationText() const { return m_why; }
    CompositionBars* bars() const { return m_bars; }

private:
    QTextEdit* m_source;
    QTextEdit* m_found;
    QLabel* m_whyCaption;
    QLabel* m_why;
    CompositionBars* m_bars;
};
