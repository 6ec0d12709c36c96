#pragma once

#include "update/PackageContent.h"

#include "data/ElementLists.h"

// What a package must hold so that the program still works after it: every data table the
// program reads, and rows in those without which it has nothing to show.
namespace update
{

// Throws UpdateRefused(MissingTables) naming every table that is missing or empty.
void checkRequiredTables(const PackageContent& content, data::DatabaseKind kind);

} // namespace update
