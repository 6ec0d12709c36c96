#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace demo
{

// What one diagram picture of a grade shows.
struct DiagramRequest {
    QString kind;        // the cskdiagr column: "narazprace", "popousteci", ...
    QString designation; // "12 050"
    QString standard;    // "ČSN 41 2050"
};

// Draws the diagram pictures of the demonstration database. They show the typical shape of
// such a diagram and are captioned as illustrations: the values of a grade's material sheet are
// not part of the demonstration data. Drawing needs a graphics library, which the core does
// not link; the program that builds the database supplies it.
class DiagramRenderer
{
public:
    virtual ~DiagramRenderer() = default;
    // The picture as JPEG bytes.
    virtual QByteArray renderJpeg(const DiagramRequest& request) = 0;
};

// The diagram columns of cskdiagr, in column order.
inline const QStringList& diagramKinds()
{
    static const QStringList kinds = {
        QStringLiteral("narazprace"), QStringLiteral("popousteci"), QStringLiteral("prokalitel"),
        QStringLiteral("popteploty"), QStringLiteral("popvrstev"),  QStringLiteral("izotermroz"),
        QStringLiteral("anizoteroz"), QStringLiteral("mezteceni"),  QStringLiteral("zaruvzdor"),
        QStringLiteral("ekvivalent"), QStringLiteral("ztrataopal")};
    return kinds;
}

} // namespace demo
