/*
 * Builds the display and print texts of a composition in the four languages, indexed as
 * languagePrefixes orders them. For each language, the given elements become label/value items,
 * the others limits are appended, decimal commas become points for English, and a translated note
 * is added on its own line. The display and print texts differ only in their separators. The same
 * note translation serves notePhrasesIn, which maps a column prefix to its language index.
 */
#include "demo/CompositionTexts.h"

#include "data/SearchForms.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace demo
{
namespace
{

// Each Texts holds one entry per language, in the index order that notePhrasesIn derives from
// languagePrefixes.
const Texts BalanceWord = {QStringLiteral("zbytek"), QStringLiteral("zvyšok"),
                           QStringLiteral("balance"), QStringLiteral("Rest")};
const Texts OthersEachWords = {
    QStringLiteral("Ostatní prvky jednotlivě"), QStringLiteral("Ostatné prvky jednotlivo"),
    QStringLiteral("Other elements each"), QStringLiteral("Sonstige einzeln")};
const Texts OthersTotalWords = {
    QStringLiteral("Ostatní prvky celkem"), QStringLiteral("Ostatné prvky spolu"),
    QStringLiteral("Other elements total"), QStringLiteral("Sonstige insgesamt")};

// The word that starts a note, as the detail pane marks it in each language.
const Texts NoteWords = {QStringLiteral("Pozn.: "), QStringLiteral("Pozn.: "),
                         QStringLiteral("Note: "), QStringLiteral("Anm.: ")};

// The standard phrases of the facts' notes, said in each language; the rest of a note (element
// sums, standard numbers, designations) reads the same in every language.
struct Phrase {
    const char* english;
    Texts said;
};
const Phrase Phrases[] = {
    {"withdrawn",
     {QStringLiteral("zrušená"), QStringLiteral("zrušená"), QStringLiteral("withdrawn"),
      QStringLiteral("zurückgezogen")}},
    {"national adoption of EN (identical)",
     {QStringLiteral("národní převzetí EN (identické)"),
      QStringLiteral("národné prevzatie EN (identické)"),
      QStringLiteral("national adoption of EN (identical)"),
      QStringLiteral("nationale Übernahme der EN (identisch)")}},
    {"chemistry not included",
     {QStringLiteral("chemické složení není uvedeno"),
      QStringLiteral("chemické zloženie nie je uvedené"), QStringLiteral("chemistry not included"),
      QStringLiteral("chemische Zusammensetzung nicht enthalten")}},
    {"approx.",
     {QStringLiteral("přibližně"), QStringLiteral("približne"), QStringLiteral("approx."),
      QStringLiteral("etwa")}},
    {"C not specified",
     {QStringLiteral("C není předepsán"), QStringLiteral("C nie je predpísaný"),
      QStringLiteral("C not specified"), QStringLiteral("C nicht festgelegt")}},
    {"older edition values",
     {QStringLiteral("hodnoty staršího vydání"), QStringLiteral("hodnoty staršieho vydania"),
      QStringLiteral("older edition values"), QStringLiteral("Werte einer älteren Ausgabe")}},
};
// Phrases that begin a note part and are followed by a standard: "now EN ISO 683-1".
const Phrase Prefixes[] = {
    {"now ",
     {QStringLiteral("nyní "), QStringLiteral("teraz "), QStringLiteral("now "),
      QStringLiteral("jetzt ")}},
    {"values per ",
     {QStringLiteral("hodnoty podle "), QStringLiteral("hodnoty podľa "),
      QStringLiteral("values per "), QStringLiteral("Werte nach ")}},
    {"values as ",
     {QStringLiteral("hodnoty jako "), QStringLiteral("hodnoty ako "), QStringLiteral("values as "),
      QStringLiteral("Werte wie ")}},
    {"limits per ",
     {QStringLiteral("meze podle "), QStringLiteral("medze podľa "), QStringLiteral("limits per "),
      QStringLiteral("Grenzen nach ")}},
};

// Splits the note on "; " and translates each part. A part equal to a phrase is replaced whole,
// and a part starting with a prefix keeps its tail. For language 3, "withdrawn; now EN ISO 683-1"
// becomes "zurückgezogen; jetzt EN ISO 683-1". Parts that match nothing stay as they are.
QString noteIn(const QString& note, size_t language)
{
    QStringList parts = note.split(QStringLiteral("; "));
    for (QString& part : parts) {
        for (const Phrase& phrase : Phrases)
            if (part == QLatin1String(phrase.english))
                part = phrase.said[language];
        // Prefixes are checked after the phrase replacement, against the part as it reads by then.
        for (const Phrase& prefix : Prefixes)
            if (part.startsWith(QLatin1String(prefix.english)))
                part = prefix.said[language] + part.mid(int(qstrlen(prefix.english)));
    }
    return parts.join(QStringLiteral("; "));
}

// English writes a decimal point; the other languages of the program a decimal comma.
QString inNumbersOf(QString text, size_t language)
{
    // Only a comma between two digits changes, so "0,17" becomes "0.17" while the ", " between
    // print items stays.
    if (language == 2)
        text.replace(QRegularExpression(QStringLiteral("(\\d),(\\d)")), QStringLiteral("\\1.\\2"));
    return text;
}

QVariant limitValue(double v)
{
    // 0 means "not given", so it is passed on as a null QVariant rather than as a number.
    return v == 0 ? QVariant() : QVariant(v);
}

struct Item {
    QString label;
    QString value; // empty for the balance element, whose value is a word
    bool balance = false;
};

// Keeps only the given elements, in element-list order. The balance element carries no value
// because joined puts the language's balance word in its place.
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

// The balance item's label is followed by the language's balance word instead of a value: with ":
// " and "; " it reads "label: zbytek" in language 0, and with " " and ", " it reads "label
// zbytek".
QString joined(const std::vector<Item>& parts, int language, const QString& labelSeparator,
               const QString& itemSeparator)
{
    QStringList texts;
    for (const Item& item : parts)
        texts << item.label + labelSeparator +
                     (item.balance ? BalanceWord[static_cast<size_t>(language)] : item.value);
    return texts.join(itemSeparator);
}

// Each of the two others limits is written as a one-sided maximum with the shared othersDecimals.
// A zero limit is left out, and when both are zero the result is empty.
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

// An empty note leaves the text unchanged. A non-empty note goes on a new line after the
// language's note word, or stands alone when there is no text.
QString withNote(QString text, const QString& note, size_t language)
{
    if (note.isEmpty())
        return text;
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    return text + NoteWords[language] + noteIn(note, language);
}

// Empty others leave the text as it is, and an empty text gives the others alone, so no separator
// leads the result.
QString withOthers(QString text, const QString& others, const QString& separator)
{
    if (others.isEmpty())
        return text;
    return text.isEmpty() ? others : text + separator + others;
}

} // namespace

QString notePhrasesIn(const QString& note, const QString& languagePrefix)
{
    const auto& prefixes = languagePrefixes();
    // The prefix's position in languagePrefixes is the language index; a prefix not found there
    // returns the note untranslated.
    const auto language = std::find(prefixes.begin(), prefixes.end(), languagePrefix);
    if (language == prefixes.end())
        return note;
    return noteIn(note, static_cast<size_t>(language - prefixes.begin()));
}

CompositionTexts compositionTexts(const Composition& composition)
{
    const std::vector<Item> parts = items(composition);
    CompositionTexts texts;
    for (int language = 0; language < 4; ++language) {
        const QString others = othersText(composition, language);
        const auto lang = static_cast<size_t>(language);
        // inNumbersOf runs before withNote, so the decimal conversion touches the items and others
        // but never the note.
        texts.display[lang] =
            withNote(inNumbersOf(withOthers(joined(parts, language, QStringLiteral(": "),
                                                   QStringLiteral("; ")),
                                            others, QStringLiteral("; ")),
                                 lang),
                     composition.note, lang);
        // The print text goes through the same steps, with " " after labels and ", " between items
        // and before the others.
        texts.print[lang] =
            withNote(inNumbersOf(withOthers(joined(parts, language, QStringLiteral(" "),
                                                   QStringLiteral(", ")),
                                            others, QStringLiteral(", ")),
                                 lang),
                     composition.note, lang);
    }
    return texts;
}

} // namespace demo
