#pragma once

#include "Command.h"

namespace cli
{

// The countries of the database in menu order: code, name in the chosen language, the kinds
// of standard used there and the number of grades.
class CountriesCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("countries"); }
    QString usage() const override { return QStringLiteral("countries"); }
    int run(ArgumentList& arguments, CommandContext& context) override;
};

} // namespace cli
