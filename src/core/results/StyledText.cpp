#include "results/StyledText.h"

#include <QRegularExpression>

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
    // A note is marked by its word and the two characters after it: "Pozn.", and in the other
    // languages of the composition texts "Note" and "Anm.".
    static const QRegularExpression marker(QStringLiteral("(Pozn\\.|Note|Anm\\.).{0,2}"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    int from = 0;
    for (auto match = marker.globalMatch(body); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const int at = int(m.capturedStart());
        if (at > from)
            text.append({body.mid(from, at - from), Colour::Black, false, false});
        text.append({m.captured(), Colour::Red, false, true});
        from = int(m.capturedEnd());
    }
    if (from < body.size())
        text.append({body.mid(from), Colour::Black, false, false});
    return text;
}

} // namespace results
