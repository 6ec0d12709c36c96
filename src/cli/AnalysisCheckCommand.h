#pragma once

#include "Command.h"

namespace cli
{

// "check ANALYSIS": the grades a heat analysis meets ("C=0.42;Si=0.25;…"), best fit first,
// each with its smallest margin to a limit; with --near also those it fails by one element,
// naming that element.
class AnalysisCheckCommand : public Command
{
public:
    QStringList words() const override { return {QStringLiteral("check")}; }
    QString summary() const override
    {
        return QStringLiteral("The grades a heat analysis meets, by their margin to the limits.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
