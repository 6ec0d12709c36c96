#pragma once

#include "Command.h"

namespace cli
{

// The countries of the database in menu order: code, name in the chosen language, the kinds
// of standard used there and the number of grades.
class CountriesCommand : public Command
{
public:
    QStringList words() const override { return {QStringLiteral("countries")}; }
    QString summary() const override
    {
        return QStringLiteral("Countries: code, name, kinds of standard, grade count.");
    }
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
