/*
 * Reads a command line by consuming words: each take method removes what it matched from m_words.
 * Later calls and expectNothingLeft therefore see only the words nobody has taken yet.
 */
#include "ArgumentList.h"

#include "CliErrors.h"

namespace cli
{

std::optional<QString> ArgumentList::takeOption(const QString& name)
{
    const QString prefix = name + QLatin1Char('=');
    for (int i = 0; i < m_words.size(); ++i) {
        // "--db=x" is matched by its prefix, so the value is the rest of that same word and only
        // one word is removed.
        if (m_words[i].startsWith(prefix)) {
            const QString value = m_words[i].mid(prefix.size());
            m_words.removeAt(i);
            return value;
        }
        if (m_words[i] == name) {
            // A name as the very last word has no value after it and is refused.
            if (i + 1 >= m_words.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(name));
            const QString value = m_words[i + 1];
            m_words.remove(i, 2);
            return value;
        }
    }
    return std::nullopt;
}

bool ArgumentList::takeFlag(const QString& name)
{
    // Every copy of the flag is removed, so a repeated flag is consumed entirely and still counts
    // once.
    return m_words.removeAll(name) > 0;
}

QString ArgumentList::takePositional()
{
    for (int i = 0; i < m_words.size(); ++i) {
        // After "--" the next word is returned even if it starts with "--"; with nothing after it,
        // the "--" alone is dropped and an empty string comes back.
        if (m_words[i] == QLatin1String("--")) {
            m_words.removeAt(i);
            return i < m_words.size() ? m_words.takeAt(i) : QString();
        }
        if (!m_words[i].startsWith(QLatin1String("--")))
            return m_words.takeAt(i);
    }
    return {};
}

void ArgumentList::expectNothingLeft() const
{
    if (!m_words.isEmpty())
        throw UsageError(QStringLiteral("unexpected argument %1").arg(m_words.front()));
}

} // namespace cli
