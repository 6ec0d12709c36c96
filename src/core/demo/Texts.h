#pragma once

#include <QString>
#include <array>

namespace demo
{

// One text in the four languages of the data, in the order Czech, Slovak, English, German.
using Texts = std::array<QString, 4>;

// The column prefix of each language ("", "sk_", "aj_", "nj_"), in the order of Texts.
inline const std::array<QString, 4>& languagePrefixes()
{
    static const std::array<QString, 4> prefixes = {QString(), QStringLiteral("sk_"),
                                                    QStringLiteral("aj_"), QStringLiteral("nj_")};
    return prefixes;
}

inline Texts sameInAllLanguages(const QString& text)
{
    return {text, text, text, text};
}

} // namespace demo
