/*
 * Lists the four languages with their name texts and flags, and finds a language by its displayed
 * name. It reads the stored offset, keeping the current language when the setting is not a number
 * or not a known offset.
 */
#include "shell/LanguageChoice.h"

namespace app
{

const QList<LanguageEntry>& languageEntries()
{
    static const QList<LanguageEntry> entries = {
        {lang::Czech, 401_txt, QStringLiteral("cz")},
        {lang::Slovak, 402_txt, QStringLiteral("sk")},
        {lang::English, 403_txt, QStringLiteral("gb")},
        {lang::German, 404_txt, QStringLiteral("de")},
    };
    return entries;
}

std::optional<int> languageForName(const QString& chosen)
{
    for (const LanguageEntry& entry : languageEntries()) {
        // Names compare exactly against their wording in the current language, so a name from
        // another language finds nothing.
        if (chosen == txt(entry.name))
            return entry.jazyk;
    }
    return std::nullopt;
}

int languageFromSetting(const QString& stored, int current)
{
    bool ok = false;
    const int jazyk = stored.trimmed().toInt(&ok);
    return ok && isLanguageOffset(jazyk) ? jazyk : current;
}

} // namespace app
