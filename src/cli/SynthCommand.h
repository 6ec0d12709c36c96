#pragma once

#include "Command.h"

namespace cli
{

// synth: a database of the same design with any number of generated grades, for scale tests.
class SynthCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("synth"); }
    QString usage() const override
    {
        return QStringLiteral("synth --grades N [--seed S] [--force]");
    }
    int run(ArgumentList& arguments, CommandContext& context) override;
};

} // namespace cli
