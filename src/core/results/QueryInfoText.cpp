/*
 * Turns one block of query information into coloured text runs. The block's kind and index pick
 * one of four shapes: the contents of a filter description file, the header with the caption and
 * country lists, a numbered history step, or the find condition. Helpers add the label–value pairs
 * and split a country list at each " OR".
 */
#include "results/QueryInfoText.h"

#include "app/TextTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace results
{
namespace
{

using Colour = TextRun::Colour;
const QString CrLf = QStringLiteral("\r\n");

// "label : " in red bold, then the value in black; nothing for an empty value.
void appendItem(StyledText& text, int label, const QString& value)
{
    if (value.isEmpty())
        return;
    // The label comes from the text table: `appendItems` uses 233 for the kind, 234 for the number
    // and 235 for the designation.
    text.append({app::txt(label) + QStringLiteral(" : "), Colour::Red, true, false});
    text.append({value, Colour::Black, false, false});
}

void appendItems(StyledText& text, const QueryInfoBlock& block)
{
    appendItem(text, 233, block.kind);
    appendItem(text, 234, block.number);
    appendItem(text, 235, block.designation);
}

// "Zem : 'AUT' OR 'CZE' OR ": the head in the style asked for, each country in black and
// "NEBO" between them.
void appendCountries(StyledText& text, const QString& countries, bool firstStyle)
{
    const QString trimmed = countries.trimmed();
    const int colon = trimmed.indexOf(QLatin1String(": "));
    // Without ": " the head is empty and the whole text is treated as the list.
    const QString head = colon < 0 ? QString() : trimmed.left(colon + 2);
    text.append({CrLf + head, firstStyle ? Colour::Red : Colour::Blue, firstStyle, false});
    QString rest = trimmed.mid(head.size()).trimmed();
    // Traced on "'AUT' OR 'CZE' OR": the first " OR" is at 5, so "'AUT' " is appended, and the
    // rest "'CZE' OR" still holds " OR", so text 372 is appended between them. Then "'CZE' " is
    // appended and the rest is empty, so no separator follows the last country.
    for (int at = rest.indexOf(QLatin1String(" OR")); at >= 0;
         at = rest.indexOf(QLatin1String(" OR"))) {
        text.append({rest.left(at + 1), Colour::Black, false, false});
        rest = rest.mid(at + 3).trimmed();
        if (rest.contains(QLatin1String(" OR")))
            text.append({app::txt(372) + QLatin1Char(' '), Colour::Blue, false, false});
    }
    text.append({QStringLiteral(" ") + CrLf, Colour::Black, false, false});
}

QString descriptionFile(const QString& tempFolder, const QString& name)
{
    // Only a file of the folder itself is read, whatever the name holds.
    QFile file(QDir(tempFolder).filePath(QFileInfo(name.trimmed()).fileName()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    QString content;
    // Lines are joined again with CR LF, whatever line ends the file used. A file that cannot be
    // opened gives an empty run.
    while (!in.atEnd())
        content += in.readLine() + CrLf;
    return content;
}

} // namespace

StyledText queryInfoText(const QueryInfoBlock& block, int maxView, const QString& tempFolder)
{
    StyledText text;
    const QString condition =
        QString::number(block.index) + QStringLiteral(". ") + app::txt(524) + CrLf;
    // A kind naming a ".txt" file (in any case) marks a step filtered by composition. The file's
    // contents replace the three items, whatever the index.
    if (block.kind.contains(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        text.append({CrLf + condition, Colour::Blue, false, false});
        text.append({descriptionFile(tempFolder, block.kind), Colour::Black, false, false});
        return text;
    }
    // The header is the caption followed by up to two country lists: the first with its head in
    // red bold, the second with its head in blue.
    if (block.index == 0) {
        text.append({block.caption, Colour::Blue, false, true});
        text.append({QStringLiteral(" ") + CrLf, Colour::Blue, false, false});
        if (!block.countries.trimmed().isEmpty())
            appendCountries(text, block.countries, true);
        if (!block.secondCountries.trimmed().isEmpty())
            appendCountries(text, block.secondCountries, false);
        return text;
    }
    // With `maxView` 5, index 3 gives a blue "3. " plus text 524, followed by the items.
    if (block.index <= maxView) {
        text.append({CrLf + condition, Colour::Blue, false, false});
        appendItems(text, block);
        return text;
    }
    // An index above `maxView` is the find block. It is headed by text 525 and has no number.
    text.append({CrLf + app::txt(525) + QStringLiteral(" : ") + CrLf, Colour::Blue, false, false});
    appendItems(text, block);
    return text;
}

} // namespace results
