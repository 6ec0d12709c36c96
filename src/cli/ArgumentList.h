#pragma once

#include <QStringList>
#include <optional>

namespace cli
{

// The words of a command line, taken one by one by the parts that understand them; whatever is
// left at the end was not understood.
class ArgumentList
{
public:
    explicit ArgumentList(QStringList words) : m_words(std::move(words)) {}

    // "--name value" or "--name=value", anywhere in the line; throws UsageError when the value
    // is missing.
    std::optional<QString> takeOption(const QString& name);
    bool takeFlag(const QString& name);
    // The next word that is not an option; empty when there is none.
    QString takePositional();
    bool isEmpty() const { return m_words.isEmpty(); }
    // Throws UsageError naming the first word nobody took.
    void expectNothingLeft() const;

private:
    QStringList m_words;
};

} // namespace cli
