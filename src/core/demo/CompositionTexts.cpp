#include "demo/CompositionTexts.h"

#include "data/SearchForms.h"

#include <QStringList>

namespace demo
{
namespace
{

const Texts BalanceWord = {QStringLiteral("zbytek"), QStringLiteral("zvyšok"),
                           QStringLiteral("balance"), QStringLiteral("Rest")};
const Texts OthersEachWords = {
    QStringLiteral("Ostatní prvky jednotlivě"), QStringLiteral("Ostatné prvky jednotlivo"),
    QStringLiteral("Other elements each"), QStringLiteral("Sonstige einzeln")};
const Texts OthersTotalWords = {
    QStringLiteral("Ostatní prvky celkem"), QStringLiteral("Ostatné prvky spolu"),
    QStringLiteral("Other elements total"), QStringLiteral("Sonstige insgesamt")};

QVariant limitValue(double v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

struct Item {
    QString label;
    QString value; // empty for the balance element, whose value is a word
    bool balance = false;
};

std::vector<Item> items(const Composition& c)
{
    std::vector<Item> out;
    const QStringList& symbols = data::elementList(c.kind);
    for (int i = 0; i < symbols.size(); ++i) {
        const ElementLimit& e = c.elements[static_cast<size_t>(i)];
        if (!e.isGiven())
            continue;
        if (e.balance)
            out.push_back({symbols[i], QString(), true});
        else
            out.push_back({symbols[i], data::FormatComposition(limitSign(e), limitValue(e.minimum),
                                                               limitValue(e.maximum), e.decimals)});
    }
    return out;
}

QString joined(const std::vector<Item>& parts, int language, const QString& labelSeparator,
               const QString& itemSeparator)
{
    QStringList texts;
    for (const Item& item : parts)
        texts << item.label + labelSeparator +
                     (item.balance ? BalanceWord[static_cast<size_t>(language)] : item.value);
    return texts.join(itemSeparator);
}

QString othersText(const Composition& c, int language)
{
    QStringList parts;
    const auto lang = static_cast<size_t>(language);
    if (c.othersEach != 0)
        parts << OthersEachWords[lang] + QStringLiteral(": ") +
                     data::FormatComposition(QStringLiteral("max"), QVariant(), c.othersEach,
                                             c.othersDecimals);
    if (c.othersTotal != 0)
        parts << OthersTotalWords[lang] + QStringLiteral(": ") +
                     data::FormatComposition(QStringLiteral("max"), QVariant(), c.othersTotal,
                                             c.othersDecimals);
    return parts.join(QStringLiteral("; "));
}

QString withNote(QString text, const QString& note)
{
    if (note.isEmpty())
        return text;
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    return text + QStringLiteral("Pozn.: ") + note;
}

QString withOthers(QString text, const QString& others, const QString& separator)
{
    if (others.isEmpty())
        return text;
    return text.isEmpty() ? others : text + separator + others;
}

} // namespace

CompositionTexts compositionTexts(const Composition& composition)
{
    const std::vector<Item> parts = items(composition);
    CompositionTexts texts;
    for (int language = 0; language < 4; ++language) {
        const QString others = othersText(composition, language);
        const auto lang = static_cast<size_t>(language);
        texts.display[lang] =
            withNote(withOthers(joined(parts, language, QStringLiteral(": "), QStringLiteral("; ")),
                                others, QStringLiteral("; ")),
                     composition.note);
        texts.print[lang] =
            withNote(withOthers(joined(parts, language, QStringLiteral(" "), QStringLiteral(", ")),
                                others, QStringLiteral(", ")),
                     composition.note);
    }
    return texts;
}

} // namespace demo
