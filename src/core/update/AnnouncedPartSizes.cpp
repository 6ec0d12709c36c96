/*
 * Reads the manifest one line at a time into a map from part number to size. Lines whose numbers
 * do not parse, or are negative, drop out.
 */
#include "update/AnnouncedPartSizes.h"

#include <QList>

#include <algorithm>

namespace update
{

QHash<int, qint64> announcedPartSizes(const QByteArray& manifest)
{
    QHash<int, qint64> sizes;
    for (const QByteArray& line : manifest.split('\n')) {
        // QByteArray::split gives an empty field for every extra space. A line with doubled spaces
        // therefore has more than four fields and is passed over.
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() != 4 || fields[0] != "part")
            continue;
        bool partOk = false;
        bool sizeOk = false;
        const int part = fields[1].toInt(&partOk);
        const qint64 size = fields[2].toLongLong(&sizeOk);
        if (!partOk || !sizeOk || part < 0 || size < 0)
            continue;
        const auto known = sizes.constFind(part);
        sizes[part] = known == sizes.cend() ? size : std::min(*known, size);
    }
    return sizes;
}

} // namespace update
