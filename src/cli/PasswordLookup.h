#pragma once

#include "CommandContext.h"

namespace cli
{

// The server password: the environment variable BREX_PASSWORD, else the login password the
// program keeps in the keyring; never a command-line argument.
CommandContext::PasswordLookup defaultPasswordLookup();

} // namespace cli
