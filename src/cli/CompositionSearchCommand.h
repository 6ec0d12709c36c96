#pragma once

#include "ReportOption.h"

namespace equivalents
{
class CompositionEntry;
}

namespace cli
{

// "search composition LIMITS": the search by chemical composition, with the condition and the
// statement of the composition entry window. LIMITS names each element with its range:
// "C=0.2-0.3;Mn=-1.8;Cr=0.9-" (both limits, maximum only, minimum only); a decimal comma
// or point.
class CompositionSearchCommand : public ListingCommand
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("search"), QStringLiteral("composition")};
    }
    QString summary() const override
    {
        return QStringLiteral("The grades whose composition lies within limits.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// Fills the entry from LIMITS; throws UsageError for an element the database does not have, a
// limit that is not a number, an element without any limit, or a minimum above its maximum.
void parseCompositionLimits(const QString& limits, equivalents::CompositionEntry& entry);

} // namespace cli
