#pragma once

#include <QList>
#include <QString>

namespace results
{

// A piece of rich text as the detail pane and the query information write it: pure RGB
// colours, bold and italics.
struct TextRun {
    enum class Colour { Black, Blue, Red };
    QString text;
    Colour colour = Colour::Black;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun& other) const
    {
        return text == other.text && colour == other.colour && bold == other.bold &&
               italic == other.italic;
    }
};
using StyledText = QList<TextRun>;

// The plain text of the runs, line ends included.
QString plainText(const StyledText& text);

// `ShowDetail`: the designation in bold blue on its own line, then the composition in black
// with every "Pozn." (any letter case) and the two characters after it in red italics. An
// empty composition is one blank.
StyledText ShowDetail(const QString& designation, const QString& composition);

} // namespace results
