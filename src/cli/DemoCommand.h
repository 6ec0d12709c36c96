#pragma once

#include "Command.h"

namespace cli
{

// demo create: the two demonstration databases from the facts built into the program.
class DemoCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("demo"); }
    QString usage() const override
    {
        return QStringLiteral("demo create [--data DIR] [--force | --if-missing]");
    }
    int run(ArgumentList& arguments, CommandContext& context) override;

    // Where the facts are: inside the program.
    static QString factsFolder();
};

} // namespace cli
