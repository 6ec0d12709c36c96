/*
 * Paints one 720×540 JPEG per diagram request: a title in Czech and a subtitle in English from the
 * text table, a plot of made-up curves chosen by the diagram kind, and a caption in both languages
 * saying it is an illustration. plotFor picks the axis ranges and curves for the kind and offsets
 * them by shiftOf(designation), so that two grades give different pictures. drawPlot maps data
 * coordinates into the plot rectangle, draws the grid, tick labels and axis names, and traces each
 * curve from 201 samples. renderJpeg throws std::runtime_error without a QGuiApplication or when
 * JPEG encoding is unavailable.
 */
#include "QtDiagramRenderer.h"

#include "app/TextTable.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace cli
{
namespace
{

using namespace app::literals;

// A curve in data coordinates, traced for t from 0 to 1.
struct Curve {
    QString label;
    // Maps t from 0 to 1 onto a point in data units; drawPlot samples it at t = i/200 and places
    // the curve's label at t = 0.82.
    std::function<QPointF(double)> at;
};

// The painted area runs from xFrom to xTo left to right and from yFrom to yTo bottom to top. Each
// range needs different ends, because toScreen divides by its span.
struct Plot {
    QString xLabel;
    QString yLabel;
    double xFrom, xTo, yFrom, yTo;
    // Only changes the tick labels, which are written as 10^x; the curves already give x in log10
    // seconds.
    bool logTime = false; // x is log10 of seconds
    std::vector<Curve> curves;
};

// Rises from 0 to 1 around centre, and width sets how steeply: x = centre gives 0.5, x = centre +
// width gives about 0.73.
double logistic(double x, double centre, double width)
{
    return 1.0 / (1.0 + std::exp(-(x - centre) / width));
}

// The diagram's title text in the table of texts, by cskdiagr column.
app::TextId titleOf(const QString& kind)
{
    static const QHash<QString, app::TextId> titles = {
        {QStringLiteral("narazprace"), 302_txt}, {QStringLiteral("popousteci"), 303_txt},
        {QStringLiteral("prokalitel"), 304_txt}, {QStringLiteral("popteploty"), 305_txt},
        {QStringLiteral("popvrstev"), 306_txt},  {QStringLiteral("izotermroz"), 307_txt},
        {QStringLiteral("anizoteroz"), 308_txt}, {QStringLiteral("mezteceni"), 309_txt},
        {QStringLiteral("zaruvzdor"), 310_txt},  {QStringLiteral("ekvivalent"), 311_txt},
        {QStringLiteral("ztrataopal"), 312_txt}};
    // A kind missing from the map falls back to 300_txt.
    return titles.value(kind, 300_txt);
}

// A small shift per grade, so that the pictures of two grades are not identical copies.
double shiftOf(const QString& designation)
{
    // qHash modulo 21 gives 0 to 20, so the shift runs from -10 to 10; the same designation always
    // yields the same shift.
    return static_cast<double>(qHash(designation) % 21) - 10.0;
}

struct Range {
    double from, to;
};

// y as a function of x over the range.
Curve graph(const QString& label, Range x, std::function<double(double)> y)
{
    // t runs linearly across the range: for {-100, 60}, t = 0.5 gives x = -20.
    return {label, [x, y](double t) {
                const double v = x.from + (x.to - x.from) * t;
                return QPointF(v, y(v));
            }};
}

// A transformation curve: the time (log10 s) at which it is reached, as a function of the
// temperature, with its nose at noseTime and noseTemperature.
Curve cCurve(const QString& label, double noseTime, double noseTemperature)
{
    // The temperature runs from 250 to 750 as t goes from 0 to 1. The time grows with the square
    // of the distance from the nose, which makes the nose the curve's leftmost point: 220 °C from
    // the nose the time is noseTime + 1.6.
    return {label, [=](double t) {
                const double temperature = 250 + 500 * t;
                const double d = (temperature - noseTemperature) / 220;
                return QPointF(noseTime + 1.6 * d * d, temperature);
            }};
}

// s moves the curves' centres and levels by a few units per grade. Any kind not tested below,
// including kinds that have a title in titleOf, gets a generic falling line from 0 to 100.
Plot plotFor(const QString& kind, double s)
{
    // With s = 0 the curve is at its midpoint at -30 °C, where KV = 10 + 150 × 0.5 = 85 J.
    if (kind == QLatin1String("narazprace"))
        return {QStringLiteral("T (°C)"),
                QStringLiteral("KV (J)"),
                -100,
                60,
                0,
                200,
                false,
                {graph(QStringLiteral("KV"), {-100, 60},
                       [s](double t) { return 10 + 150 * logistic(t, -30 + s, 12); })}};
    if (kind == QLatin1String("popousteci"))
        return {QStringLiteral("T (°C)"),
                QStringLiteral("MPa / %"),
                400,
                700,
                0,
                1200,
                false,
                {graph(QStringLiteral("Rm"), {400, 700},
                       [s](double t) { return 1050 - 0.9 * (t - 400) + 2 * s; }),
                 graph(QStringLiteral("Re"), {400, 700},
                       [s](double t) { return 850 - 0.85 * (t - 400) + 2 * s; }),
                 graph(QStringLiteral("A ×20"), {400, 700},
                       [](double t) { return 20 * (10 + 0.03 * (t - 400)); })}};
    if (kind == QLatin1String("prokalitel"))
        return {QStringLiteral("mm"),
                QStringLiteral("HRC"),
                0,
                50,
                20,
                65,
                false,
                {graph(QStringLiteral("max"), {0, 50},
                       [s](double d) { return 30 + 30 * std::exp(-d / (14 + s / 2)); }),
                 graph(QStringLiteral("min"), {0, 50},
                       [s](double d) { return 25 + 28 * std::exp(-d / (9 + s / 3)); })}};
    // Both kinds share one chart. The two C-curves have their noses at the same temperature, with
    // Pf 1.1 decades later than Ps, and Ms is a level line at 320 + s.
    if (kind == QLatin1String("izotermroz") || kind == QLatin1String("anizoteroz"))
        return {QStringLiteral("log t (s)"),
                QStringLiteral("T (°C)"),
                0,
                5,
                100,
                900,
                true,
                {cCurve(QStringLiteral("Ps"), 1.0 + s / 40, 560 + s),
                 cCurve(QStringLiteral("Pf"), 2.1 + s / 40, 560 + s),
                 graph(QStringLiteral("Ms"), {0, 5}, [s](double) { return 320 + s; })}};
    // The second curve drops 20 °C earlier and from a lower start, so it stays below the first.
    if (kind == QLatin1String("mezteceni"))
        return {QStringLiteral("T (°C)"),
                QStringLiteral("MPa"),
                400,
                600,
                0,
                400,
                false,
                {graph(QStringLiteral("10⁴ h"), {400, 600},
                       [s](double t) { return 380 * (1 - logistic(t, 520 + s, 30)); }),
                 graph(QStringLiteral("10⁵ h"), {400, 600},
                       [s](double t) { return 320 * (1 - logistic(t, 500 + s, 30)); })}};
    if (kind == QLatin1String("popteploty"))
        return {QStringLiteral("T (°C)"),
                QStringLiteral("HRC"),
                100,
                700,
                20,
                66,
                false,
                {graph(QStringLiteral("HRC"), {100, 700},
                       [s](double t) { return 62 - 30 * logistic(t, 480 + s, 70); })}};
    return {QStringLiteral("x"),
            QStringLiteral("y"),
            0,
            100,
            0,
            100,
            false,
            {graph(QString(), {0, 100}, [s](double x) { return 80 - 0.5 * x + s; })}};
}

// Everything is placed relative to the area: tick labels sit outside its left and bottom edges,
// and the y label is rotated 62 px left of it.
void drawPlot(QPainter& p, const QRectF& area, const Plot& plot)
{
    // Screen y grows downward, so y is measured up from area.bottom(). In the 580-wide area at x =
    // 100, data x = -20 on the -100..60 axis lands at 100 + 80/160 × 580 = 390.
    const auto toScreen = [&](double x, double y) {
        return QPointF(area.left() + (x - plot.xFrom) / (plot.xTo - plot.xFrom) * area.width(),
                       area.bottom() - (y - plot.yFrom) / (plot.yTo - plot.yFrom) * area.height());
    };
    p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    // Six dotted lines each way, at every fifth of the area, including its edges.
    for (int i = 0; i <= 5; ++i) {
        const double fx = area.left() + area.width() * i / 5;
        const double fy = area.top() + area.height() * i / 5;
        p.drawLine(QPointF(fx, area.top()), QPointF(fx, area.bottom()));
        p.drawLine(QPointF(area.left(), fy), QPointF(area.right(), fy));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(area);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    for (int i = 0; i <= 5; ++i) {
        // Ticks sit at fifths of the data range: -100..60 gives -100, -68, -36, -4, 28 and 60.
        const double x = plot.xFrom + (plot.xTo - plot.xFrom) * i / 5;
        const double y = plot.yFrom + (plot.yTo - plot.yFrom) * i / 5;
        const QPointF bx = toScreen(x, plot.yFrom);
        const QPointF ly = toScreen(plot.xFrom, y);
        const QString xText = plot.logTime ? QStringLiteral("10^%1").arg(x) : QString::number(x);
        p.drawText(QRectF(bx.x() - 30, bx.y() + 4, 60, 14), Qt::AlignHCenter, xText);
        p.drawText(QRectF(ly.x() - 56, ly.y() - 7, 50, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(y));
    }
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
    p.drawText(QRectF(area.left(), area.bottom() + 20, area.width(), 16), Qt::AlignHCenter,
               plot.xLabel);
    // save/restore keeps the rotation from affecting the curve labels drawn later.
    p.save();
    p.translate(area.left() - 62, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -8, area.height(), 16), Qt::AlignHCenter, plot.yLabel);
    p.restore();

    // With more than three curves the colours repeat, by curve index modulo 3.
    const QColor colours[] = {QColor(0, 70, 160), QColor(170, 30, 30), QColor(20, 120, 40)};
    // Points outside the axis ranges, such as C-curve times beyond 5, are cut at the frame; the
    // curve labels are clipped the same way.
    p.setClipRect(area);
    for (size_t c = 0; c < plot.curves.size(); ++c) {
        QPainterPath path;
        for (int i = 0; i <= 200; ++i) {
            const QPointF data = plot.curves[c].at(i / 200.0);
            const QPointF point = toScreen(data.x(), data.y());
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        p.setPen(QPen(colours[c % 3], 2.2));
        p.drawPath(path);
        const QPointF labelAt = plot.curves[c].at(0.82);
        const QPointF end = toScreen(labelAt.x(), labelAt.y());
        p.drawText(QRectF(end.x() + 4, end.y() - 18, 80, 16), Qt::AlignLeft, plot.curves[c].label);
    }
    // Switched off so that later drawing on the same painter, such as the captions, is not
    // confined to the plot area.
    p.setClipping(false);
}

} // namespace

// Each request gives a fresh image; nothing is kept between calls.
QByteArray QtDiagramRenderer::renderJpeg(const demo::DiagramRequest& request)
{
    // QPainter text and fonts need the GUI application that the module creates, so this call fails
    // early instead of inside Qt.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("drawing diagrams needs a QGuiApplication");
    QImage image(720, 540, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter is confined to this block so that it finishes with the image before the
        // image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const app::TextTable& texts = app::TextTable::instance();
        const app::TextId title = titleOf(request.kind);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold));
        // The same text id supplies both lines: the Czech text here with the designation, the
        // English text in the subtitle below.
        p.drawText(QRectF(20, 12, 680, 24), Qt::AlignHCenter,
                   texts.text(title.number, app::lang::Czech) + QStringLiteral(" – ") +
                       request.designation);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        p.drawText(QRectF(20, 38, 680, 18), Qt::AlignHCenter,
                   request.standard + QStringLiteral("   (") +
                       texts.text(title.number, app::lang::English) + QLatin1Char(')'));
        drawPlot(p, QRectF(100, 70, 580, 360), plotFor(request.kind, shiftOf(request.designation)));
        p.setPen(QColor(150, 0, 0));
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
        // Unlike the titles, both captions are fixed strings, so they appear regardless of the
        // text table.
        p.drawText(QRectF(20, 478, 680, 20), Qt::AlignHCenter,
                   QStringLiteral(
                       "ILUSTRACE – typický tvar diagramu, nikoli hodnoty materiálového listu"));
        p.drawText(QRectF(20, 500, 680, 20), Qt::AlignHCenter,
                   QStringLiteral(
                       "ILLUSTRATION – typical shape only, not values from the material sheet"));
    }
    // The JPEG is encoded into memory at quality 85; save fails when Qt has no JPEG image plugin.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 85))
        throw std::runtime_error("the JPEG image format is not available");
    return bytes;
}

} // namespace cli
