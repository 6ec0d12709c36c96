#pragma once

#include "Command.h"

namespace cli
{

// package keygen: a new signing key pair; the private key goes to a file, the public one is
// printed for the settings.
class PackageKeygenCommand : public Command
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("package"), QStringLiteral("keygen")};
    }
    QString summary() const override
    {
        return QStringLiteral("Makes a key pair that signs update packages.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// package build: an update package of the data tables of the chosen database.
class PackageBuildCommand : public Command
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("package"), QStringLiteral("build")};
    }
    QString summary() const override
    {
        return QStringLiteral("Makes an update package from a database.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// package verify: checks a package as an update would, without any database.
class PackageVerifyCommand : public Command
{
public:
    QStringList words() const override
    {
        return {QStringLiteral("package"), QStringLiteral("verify")};
    }
    QString summary() const override
    {
        return QStringLiteral("Checks an update package without touching a database.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

// update --from: applies a package to the chosen database.
class UpdateCommand : public Command
{
public:
    QStringList words() const override { return {QStringLiteral("update")}; }
    QString summary() const override
    {
        return QStringLiteral("Replaces the data of a database by an update package.");
    }
    void describe(QCommandLineParser& parser) const override;
    int run(const CommandArguments& arguments, CommandContext& context) const override;
};

} // namespace cli
