#pragma once

#include "Command.h"

namespace cli
{

// "properties SOURCE": the property table of a Czech grade, one block of lines per combination
// of test conditions (the leaves of the window's condition tree), or with --heat the heat
// treatment; --condition keeps one combination; --diagrams DIR writes the grade's diagrams
// into DIR and lists them instead.
class PropertiesCommand : public Command
{
public:
    QStringList words() const override { return {QStringLiteral("properties")}; }
    QString summary() const override
    {
        return QStringLiteral("Mechanical properties, heat treatment or diagrams of a Czech "
                              "grade.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// "types [CODE]": the tree of material types, or the grades of one type and its sub-types.
class TypesCommand : public Command
{
public:
    QStringList words() const override { return {QStringLiteral("types")}; }
    QString summary() const override
    {
        return QStringLiteral("Material types of the Czech grades, or the grades of one type.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
