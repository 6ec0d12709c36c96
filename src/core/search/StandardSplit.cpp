#include "search/StandardSplit.h"

namespace search
{

SearchCriteria splitTypedStandard(const SearchCriteria& typed, const QStringList& knownKinds)
{
    if (!typed.standardNumber.trimmed().isEmpty())
        return typed;
    const QString text = typed.standardKind.trimmed();
    // A kind with a blank in it ("DIN EN") is a kind, not "DIN" and a number "EN".
    if (knownKinds.contains(text, Qt::CaseInsensitive))
        return typed;
    qsizetype kindLength = 0;
    for (const QString& known : knownKinds) {
        const QString kind = known.trimmed();
        if (kind.isEmpty() || kind.size() <= kindLength || kind.size() >= text.size())
            continue;
        if (text.startsWith(kind, Qt::CaseInsensitive) && text.at(kind.size()).isSpace())
            kindLength = kind.size();
    }
    if (kindLength == 0)
        return typed;
    SearchCriteria split = typed;
    split.standardKind = text.left(kindLength);
    split.standardNumber = text.mid(kindLength).trimmed();
    return split;
}

} // namespace search
