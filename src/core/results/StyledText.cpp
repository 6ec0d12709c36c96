#include "results/StyledText.h"

namespace results
{

QString plainText(const StyledText& text)
{
    QString plain;
    for (const TextRun& run : text)
        plain += run.text;
    return plain;
}

StyledText ShowDetail(const QString& designation, const QString& composition)
{
    using Colour = TextRun::Colour;
    StyledText text{{designation + QStringLiteral("\r\n"), Colour::Blue, true, false}};
    const QString body = composition.isEmpty() ? QStringLiteral(" ") : composition;
    // A note is marked by "Pozn." and the two characters after it.
    constexpr int NoteLength = 7;
    int from = 0;
    for (int at = body.indexOf(QLatin1String("Pozn."), 0, Qt::CaseInsensitive); at >= 0;
         at = body.indexOf(QLatin1String("Pozn."), from, Qt::CaseInsensitive)) {
        if (at > from)
            text.append({body.mid(from, at - from), Colour::Black, false, false});
        text.append({body.mid(at, NoteLength), Colour::Red, false, true});
        from = std::min(static_cast<int>(body.size()), at + NoteLength);
    }
    if (from < body.size())
        text.append({body.mid(from), Colour::Black, false, false});
    return text;
}

} // namespace results
