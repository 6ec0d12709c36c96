/*
 * Renders property lines as a standalone HTML table and saves it: QSaveFile writes to a temporary
 * file and replaces the target only on commit.
 */
#include "mechanical/PropertyHtml.h"

#include "app/TextTable.h"

#include <QSaveFile>

namespace mechanical
{
namespace
{

QString cell(const char* tag, const QString& text)
{
    // Escaping each cell's text keeps <, & and quotes in values from becoming markup; the tag
    // itself is a fixed literal.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

} // namespace

QString propertyTableHtml(const QString& heading, const std::vector<PropertyLine>& lines)
{
    // The escaped heading fills both %1 places, the title and the h1.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n</head>\n<body>\n<h1>%1</h1>\n"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n")
                       .arg(heading.toHtmlEscaped());
    html += QStringLiteral("<tr>") + cell("th", app::txt(362)) + cell("th", app::txt(296)) +
            cell("th", app::txt(248)) + QStringLiteral("</tr>\n");
    for (const PropertyLine& line : lines)
        html += QStringLiteral("<tr>") + cell("td", line.property) + cell("td", line.value) +
                cell("td", line.note) + QStringLiteral("</tr>\n");
    return html + QStringLiteral("</table>\n</body>\n</html>\n");
}

bool writePropertyTableHtml(const QString& path, const QString& heading,
                            const std::vector<PropertyLine>& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(propertyTableHtml(heading, lines).toUtf8());
    // commit returns false when any write failed, and the existing file is then left untouched.
    return file.commit();
}

} // namespace mechanical
