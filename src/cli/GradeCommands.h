#pragma once

#include "ReportOption.h"

namespace cli
{

// The grade table of chosen countries, as the grade-table window builds it.
class GradesCommand : public ListingCommand
{
public:
    QStringList words() const override { return {QStringLiteral("grades")}; }
    QString summary() const override
    {
        return QStringLiteral("The grade table of the chosen countries.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// The search by designation, as the search window runs it.
class DesignationSearchCommand : public ListingCommand
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("search"), QStringLiteral("designation")};
    }
    QString summary() const override
    {
        return QStringLiteral("The grades whose designation matches a pattern.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// The search by standard, as the search window runs it.
class StandardSearchCommand : public ListingCommand
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("search"), QStringLiteral("standard")};
    }
    QString summary() const override
    {
        return QStringLiteral("The grades of a kind or number of standard.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
