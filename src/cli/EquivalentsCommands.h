#pragma once

#include "ReportOption.h"

namespace cli
{

// "equivalents similarity SOURCE…": the grades of other countries that share a similarity
// code with each source, grouped by source in the order of the equivalents window (country,
// key); a source without any gets its not-found row (key_int 0).
class SimilarityEquivalentsCommand : public ListingCommand
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("equivalents"), QStringLiteral("similarity")};
    }
    QString summary() const override
    {
        return QStringLiteral("Equivalent grades sharing a similarity character.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// "equivalents composition SOURCE": the grades of other countries of the source's material
// whose composition lies within the tolerances of the source's (or the entered) composition,
// each with its accuracy grade (sp) and, with --explain, why it has that grade.
class CompositionEquivalentsCommand : public ListingCommand
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("equivalents"), QStringLiteral("composition")};
    }
    QString summary() const override
    {
        return QStringLiteral("Equivalent grades by chemical composition, with accuracy grades.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
