#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest show a QString as its text in failure messages instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#include "data/ElementLists.h"

namespace data
{
// The database the shell works on, by name in failure messages.
inline void PrintTo(DatabaseChoice choice, std::ostream* out)
{
    static const char* const names[] = {"None", "Both", "Ferrous", "NonFerrous"};
    *out << names[static_cast<int>(choice)];
}
} // namespace data
