#pragma once

#include "Command.h"

namespace cli
{

// The grade table of chosen countries, as the grade-table window builds it.
class GradesCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("grades"); }
    QString usage() const override { return QStringLiteral("grades [--countries CZE,DEU|all]"); }
    int run(ArgumentList& arguments, CommandContext& context) override;
};

// The search by designation or by standard, as the search window runs it.
class SearchCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("search"); }
    QString usage() const override
    {
        return QStringLiteral(
            "search designation PATTERN [--countries …] | search standard [--kind K] "
            "[--number N] [--countries …] | search composition \"C=0.2-0.3;Mn=-1.8;Cr=0.9-\" "
            "[--countries …]");
    }
    int run(ArgumentList& arguments, CommandContext& context) override;
};

} // namespace cli
