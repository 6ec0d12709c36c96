#pragma once

#include "update/PackageDescriptor.h"
#include "update/PackageSignature.h"
#include "update/UpdateRefused.h"

#include <functional>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace db
{
class Connection;
}

namespace updatetest
{

// A few grades in every column type, with the characters that need escaping on the way in.
void fillSmallDatabase(db::Connection& c, const QString& designationPrefix);

// Writes a package of the given archive entries (name below "aktual/", bytes) as the maker
// would, so that a test can give it entries no builder makes; the descriptor is returned.
QString writeRawPackage(const QString& folder,
                        const std::vector<std::pair<QString, QByteArray>>& entries,
                        const QByteArray& privateKey, int month = 11);

// The reason the attempt was refused for; a failure of the test when it went through.
update::Refusal refusalOf(const std::function<void()>& attempt);

} // namespace updatetest
