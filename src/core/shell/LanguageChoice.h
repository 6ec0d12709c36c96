#pragma once

// The four languages of the language list `cmbJazyk`, and reading the language setting.

#include "app/TextTable.h"

#include <QList>
#include <QString>

#include <optional>

namespace app
{

struct LanguageEntry {
    int jazyk;    // 0, 3000, 6000, 9000
    TextId name;  // 401 "Čeština" … in the current language
    QString flag; // icon of the flag: "cz", "sk", "gb", "de"
};

// In list order: Czech, Slovak, English, German.
const QList<LanguageEntry>& languageEntries();

// The language whose name (in the current language) is the chosen text; nullopt for a text
// that is none of the four.
std::optional<int> languageForName(const QString& chosen);

// `ReadLanguage`: the offset stored in the setting "Language"; a value that is not one of the
// four offsets keeps the current language.
int languageFromSetting(const QString& stored, int current);

} // namespace app
