#pragma once

#include "Command.h"

namespace cli
{

// synth: a database of the same design with any number of generated grades, for scale tests.
class SynthCommand : public Command
{
public:
    QStringList words() const override { return {QStringLiteral("synth")}; }
    QString summary() const override
    {
        return QStringLiteral("Builds a database of generated grades for scale tests.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
