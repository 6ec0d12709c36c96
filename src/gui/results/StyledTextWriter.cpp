/*
 * Each run becomes a Qt character format and is inserted at the end of the box's document, so
 * repeated calls add to the text already there instead of replacing it.
 */
#include "StyledTextWriter.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace
{

// Blue and Red get pure RGB values; Black, and any other value, falls through to black.
QColor colourOf(results::TextRun::Colour colour)
{
    switch (colour) {
    case results::TextRun::Colour::Blue:
        return QColor(0, 0, 255);
    case results::TextRun::Colour::Red:
        return QColor(255, 0, 0);
    case results::TextRun::Colour::Black:
        break;
    }
    return QColor(0, 0, 0);
}

} // namespace

void appendStyledText(QTextEdit& box, const results::StyledText& text)
{
    QTextCursor cursor(box.document());
    // Moving to End first makes every run land after the existing text, wherever the user's own
    // cursor stands.
    cursor.movePosition(QTextCursor::End);
    for (const results::TextRun& run : text) {
        QTextCharFormat format;
        format.setForeground(colourOf(run.colour));
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        QString plain = run.text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        cursor.insertText(plain, format);
    }
}
