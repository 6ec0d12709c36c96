/*
 * Writes and parses the one-line package descriptor and derives the names of the files that sit
 * beside it. Parsing removes one line end, matches five comma-separated fields and bounds month,
 * parts and total size. Only then does it compare the kind word with the expected database kind,
 * so a malformed line is reported as malformed before a wrong kind is.
 */
#include "update/PackageDescriptor.h"

#include "update/UpdateRefused.h"

#include <QList>
#include <QRegularExpression>

namespace update
{
namespace
{

QString kindWord(data::DatabaseKind kind)
{
    return kind == data::DatabaseKind::Ferrous ? QStringLiteral("BREX") : QStringLiteral("NEBREX");
}

// The name without its three-letter extension and the extension's first letter.
QString stem(const QString& descriptorFile)
{
    // Drops the last two characters, so aktual.zaf gives aktual.z, the prefix of both the part and
    // the signature names.
    return descriptorFile.left(descriptorFile.size() - 2);
}

} // namespace

QByteArray PackageDescriptor::line() const
{
    // The year is zero-padded to two digits and the other fields are not: year 5, month 9, 1048576
    // bytes and 2 parts give BREX,05,9,1048576,2.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(kindWord(kind))
        .arg(year, 2, 10, QLatin1Char('0'))
        .arg(month)
        .arg(totalSize)
        .arg(parts)
        .toLatin1();
}

PackageDescriptor parseDescriptor(const QByteArray& text, data::DatabaseKind expected)
{
    // The pattern fixes the field widths: the year is exactly two digits, the size at most 15
    // digits so it fits a qint64, and parts at most three digits. Ranges are checked after the
    // match.
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z]+),(\\d{2}),(\\d{1,2}),(\\d{1,15}),(\\d{1,3})$"));
    QByteArray line = text;
    // One line, with or without its end.
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\n'))
        line.chop(1);
    const auto m = form.match(QString::fromLatin1(line));
    // A line break left after removing one line end means more than one line; the refusal shows at
    // most 80 characters with whitespace simplified.
    if (line.contains('\n') || !m.hasMatch())
        throw UpdateRefused(Refusal::Descriptor, QString::fromLatin1(line.left(80)).simplified());
    PackageDescriptor d;
    d.year = m.captured(2).toInt();
    d.month = m.captured(3).toInt();
    d.totalSize = m.captured(4).toLongLong();
    d.parts = m.captured(5).toInt();
    if (d.month < 1 || d.month > 12 || d.parts < 1 || d.parts > MostParts || d.totalSize < 1)
        throw UpdateRefused(Refusal::Descriptor, QString::fromLatin1(line));
    const QString kind = m.captured(1);
    if (kind.compare(kindWord(expected), Qt::CaseInsensitive) != 0)
        throw UpdateRefused(Refusal::OtherDatabase, QString::fromLatin1(line));
    // The kind word matches case-insensitively, and the caller's kind is stored rather than the
    // parsed word.
    d.kind = expected;
    return d;
}

QString descriptorExtension(data::DatabaseKind kind)
{
    return kind == data::DatabaseKind::Ferrous ? QStringLiteral(".zaf") : QStringLiteral(".naf");
}

QString partFileName(const QString& descriptorFile, int part)
{
    return stem(descriptorFile) + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
}

QString signatureFileName(const QString& descriptorFile)
{
    const QString s = stem(descriptorFile);
    // The suffix follows the case of the extension's first letter: name.zaf gives name.zsig, and
    // NAME.ZAF gives NAME.ZSIG.
    const bool upper = s.back().isUpper();
    return s + (upper ? QStringLiteral("SIG") : QStringLiteral("sig"));
}

} // namespace update
