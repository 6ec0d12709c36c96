#pragma once

#include <QByteArray>
#include <QHash>

namespace update
{

// The size of each part as the manifest beside the descriptor announces it ("part NN <size>
// <digest>" lines), read before its signature is checked: the numbers only bound what a part
// may grow to while it arrives, the check afterwards decides whether it is the maker's.
// Lines of any other form are passed over; a part announced twice keeps the smaller size.
QHash<int, qint64> announcedPartSizes(const QByteArray& manifest);

} // namespace update
