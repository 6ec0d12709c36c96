#pragma once

#include <QString>
#include <stdexcept>

namespace cli
{

// The command line is wrong: the program says what and ends with status 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The command could not do its work (no database, server error): status 1.
class CommandFailed : public std::runtime_error
{
public:
    explicit CommandFailed(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace cli
