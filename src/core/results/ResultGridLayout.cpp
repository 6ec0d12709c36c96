/*
 * Gives each grid, other than the grade table, its columns, hidden fields and fill column as fixed
 * data. Widths are fixed twips except the search grid's standard and material columns, which
 * follow the grid width. Both composition panes share one four-column layout and differ only in
 * how the values are aligned. Both equivalents grids share one layout and differ only in the key
 * fields they hide.
 */
#include "results/ResultGridLayout.h"

#include <algorithm>

namespace results
{
namespace
{

// These columns never wrap, and `decimals` stays -1 unless `withDecimals` sets it.
GridColumn column(const QString& field, app::TextId caption, int widthTwips,
                  Qt::Alignment alignment, bool merge, ColumnFit fit)
{
    return GridColumn{field, caption, widthTwips, alignment, false, merge, fit};
}

GridColumn withDecimals(GridColumn number, int decimals)
{
    number.decimals = decimals;
    return number;
}

// The standard column takes half as much again as a quarter of the grid less a margin, but
// never less than its designation needs; the material takes a fifth of it.
int searchStandardWidth(int gridWidthTwips)
{
    // A grid of 6000 twips gives (1500 − 150) × 3 / 2 = 2025, so the material column gets 405. The
    // default width of 0 gives −225, which is raised to 1200, and the material column then gets
    // 240.
    return std::max(1200, (gridWidthTwips / 4 - 150) * 3 / 2);
}

// Two halves side by side, each an element and its value; the symbols take what they need.
QList<GridColumn> compositionColumns(Qt::Alignment values)
{
    using namespace app::literals;
    // The element column has width 0 and takes its width from its cells. The value column shares
    // the width left over. Each of the two objects appears twice, once for each half.
    const GridColumn element =
        column(QStringLiteral("element"), 521_txt, 0, Qt::AlignCenter, false, ColumnFit::Contents);
    const GridColumn value =
        column(QStringLiteral("value"), 296_txt, 0, values, false, ColumnFit::Rest);
    return {element, value, element, value};
}

// The grades found for the source grades: each source heads its group in the merged cells.
GridLayout equivalentsLayout(const QString& jazykData, const QStringList& kindFields)
{
    using namespace app::literals;
    // The composition text and the material name are hidden under their data-language names, for
    // example "aj_poznamka". The caller's key fields are added after these.
    QStringList hidden{jazykData + QStringLiteral("poznamka"), QStringLiteral("key_int"),
                       QStringLiteral("ki_pz"), jazykData + QStringLiteral("vyznam")};
    // All four columns merge equal neighbouring cells, so when "Join" is on a source grade and its
    // country read as one cell over their group. `norma` takes the free width.
    return {
        {column(QStringLiteral("pro_znacku"), 231_txt, 1400, Qt::AlignCenter, true,
                ColumnFit::AtLeastCaption),
         column(QStringLiteral("zeme"), 232_txt, 450, Qt::AlignCenter, true,
                ColumnFit::AtLeastCaption),
         column(QStringLiteral("norma"), 293_txt, 1925, Qt::AlignLeft, true, ColumnFit::Fixed),
         column(QStringLiteral("znacka"), 235_txt, 1600, Qt::AlignLeft, true, ColumnFit::Fixed)},
        hidden + kindFields,
        QStringLiteral("norma")};
}

} // namespace

GridLayout gridLayout(ResultGrid grid, const QString& jazykData, int gridWidthTwips)
{
    using namespace app::literals;
    // The material field carries the language prefix, for example "aj_vyznam" when `jazykData` is
    // "aj_".
    const QString material = jazykData + QStringLiteral("vyznam");
    switch (grid) {
    case ResultGrid::SearchGrades: {
        const int standard = searchStandardWidth(gridWidthTwips);
        // Only country and designation merge; the standard column stays per row and also takes the
        // free width.
        return {{column(QStringLiteral("zeme"), 232_txt, 600, Qt::AlignCenter, true,
                        ColumnFit::AtLeastCaption),
                 column(QStringLiteral("norma"), 293_txt, standard, Qt::AlignLeft, false,
                        ColumnFit::Fixed),
                 column(material, 416_txt, standard / 5, Qt::AlignCenter, false, ColumnFit::Fixed),
                 column(QStringLiteral("znacka"), 235_txt, 1835, Qt::AlignLeft, true,
                        ColumnFit::Fixed)},
                {QStringLiteral("znac"), QStringLiteral("cislo_int"), QStringLiteral("key_int"),
                 QStringLiteral("norma_hl")},
                QStringLiteral("norma")};
    }
    case ResultGrid::FoundStandards:
        return {{column(QStringLiteral("zeme"), 232_txt, 600, Qt::AlignCenter, true,
                        ColumnFit::AtLeastCaption),
                 column(QStringLiteral("norma"), 293_txt, 2295, Qt::AlignLeft, false,
                        ColumnFit::AtLeastCaption),
                 column(QStringLiteral("znacka"), 235_txt, 2400, Qt::AlignLeft, true,
                        ColumnFit::AtLeastCaption)},
                {QStringLiteral("norma_hl"), QStringLiteral("znac"), QStringLiteral("cislo_int"),
                 QStringLiteral("mat"), QStringLiteral("wer"), QStringLiteral("key_int")},
                QStringLiteral("norma")};
    // The composition panes hide no fields and have no fill column; both are left at their
    // defaults.
    case ResultGrid::SearchComposition:
        return {compositionColumns(Qt::AlignRight), {}};
    case ResultGrid::FoundStandardsComposition:
        return {compositionColumns(Qt::AlignLeft), {}};
    case ResultGrid::EquivalentSources:
        return {
            {column(QStringLiteral("zeme"), 232_txt, 500, Qt::AlignCenter, true,
                    ColumnFit::AtLeastCaption),
             column(QStringLiteral("norma"), 293_txt, 2420, Qt::AlignLeft, false, ColumnFit::Fixed),
             column(QStringLiteral("znacka"), 235_txt, 1935, Qt::AlignLeft, false,
                    ColumnFit::Fixed)},
            {QStringLiteral("key_int"), QStringLiteral("norma_hl"), QStringLiteral("znac"),
             QStringLiteral("wer"), QStringLiteral("mat"), QStringLiteral("cislo_int"), material},
            QStringLiteral("norma")};
    // This grid and `AnalysisCheck` name no fill column, so `fillField` stays empty and no column
    // takes the free width.
    case ResultGrid::MechanicalGrades:
        return {
            {column(QStringLiteral("zeme"), 232_txt, 600, Qt::AlignCenter, true,
                    ColumnFit::AtLeastCaption),
             column(QStringLiteral("norma"), 293_txt, 2400, Qt::AlignLeft, false, ColumnFit::Fixed),
             column(QStringLiteral("znacka"), 235_txt, 4000, Qt::AlignLeft, true,
                    ColumnFit::Fixed)},
            {QStringLiteral("norma_hl"), QStringLiteral("znac"), QStringLiteral("key_int"),
             QStringLiteral("popis"), QStringLiteral("tepvl"), QStringLiteral("diag"),
             QStringLiteral("druh")}};
    case ResultGrid::AnalysisCheck:
        return {{column(QStringLiteral("zeme"), 232_txt, 600, Qt::AlignCenter, true,
                        ColumnFit::AtLeastCaption),
                 column(QStringLiteral("norma"), 293_txt, 2000, Qt::AlignLeft, false,
                        ColumnFit::AtLeastCaption),
                 column(QStringLiteral("znacka"), 235_txt, 1900, Qt::AlignLeft, false,
                        ColumnFit::AtLeastCaption),
                 withDecimals(column(QStringLiteral("rezerva"), 2855_txt, 1200, Qt::AlignRight,
                                     false, ColumnFit::AtLeastCaption),
                              1),
                 column(QStringLiteral("prvek"), 2856_txt, 800, Qt::AlignCenter, false,
                        ColumnFit::AtLeastCaption)},
                {QStringLiteral("norma_hl"), QStringLiteral("znac"), QStringLiteral("cislo_int"),
                 QStringLiteral("mat"), QStringLiteral("wer"), QStringLiteral("key_int")}};
    case ResultGrid::SimilarEquivalents:
        return equivalentsLayout(jazykData, {QStringLiteral("klic")});
    case ResultGrid::CompositionEquivalents:
        return equivalentsLayout(jazykData, {QStringLiteral("cislo_int"), QStringLiteral("sp")});
    }
    // Reached only for a value outside the enumeration, and gives an empty layout.
    return {};
}

} // namespace results
