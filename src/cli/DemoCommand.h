#pragma once

#include "Command.h"

namespace cli
{

// demo create: the two demonstration databases from the facts built into the program.
class DemoCommand : public Command
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("demo"), QStringLiteral("create")};
    }
    QString summary() const override
    {
        return QStringLiteral("Builds the two demonstration databases.");
    }
    void describe(QCommandLineParser& parser) const override;
    bool drawsPictures(const QCommandLineParser&) const override { return true; }
    int run(const CommandArguments& arguments, CommandContext& context) const override;

    // Where the facts are: inside the program.
    static QString factsFolder();
};

} // namespace cli
