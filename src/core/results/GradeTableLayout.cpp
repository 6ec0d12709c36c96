/*
 * Builds the grid layout of a grade table for a display mode. This covers column fields, captions,
 * widths in twips, alignment, merging and wrapping, plus grid and row heights and the column that
 * takes up spare width. The material and composition fields carry the language prefix, for example
 * sk_vyznam.
 */
#include "results/GradeTableLayout.h"

namespace results
{

GradeTableMode gradeTableMode(DisplayMode mode, const QString& jazykData)
{
    using namespace app::literals;
    const QString material = jazykData + QStringLiteral("vyznam");
    const QString composition = jazykData + QStringLiteral("poznamka");
    const auto column = [](const QString& field, app::TextId caption, int width,
                           Qt::Alignment alignment, bool merge, bool wrap = false) {
        return GridColumn{field, caption, width, alignment, wrap, merge};
    };
    GradeTableMode layout;
    switch (mode) {
    case DisplayMode::Basic:
    case DisplayMode::CompositionOfCurrent:
        // Both modes share the four columns. Only CompositionOfCurrent gets the detail pane, with
        // the counters above it and a grid of 2400 instead of 4858 twips.
        layout.detailPane = mode == DisplayMode::CompositionOfCurrent;
        layout.countersAbovePane = layout.detailPane;
        layout.gridHeightTwips = layout.detailPane ? 2400 : 4858;
        layout.rowHeightTwips = 225;
        layout.columns = {column(QStringLiteral("zeme"), 232_txt, 500, Qt::AlignHCenter, true),
                          column(material, 416_txt, 550, Qt::AlignHCenter, true),
                          column(QStringLiteral("norma"), 293_txt, 1980, Qt::AlignLeft, false),
                          column(QStringLiteral("znacka"), 235_txt, 2200, Qt::AlignLeft, true)};
        layout.fillField = QStringLiteral("norma");
        break;
    case DisplayMode::CompositionOfAll:
        layout.gridHeightTwips = 4858;
        // The composition column is the only one that wraps, and rows are 900 twips tall instead
        // of 225.
        layout.rowHeightTwips = 900;
        layout.windowWidthTwips = 11559;
        layout.columns = {column(QStringLiteral("zeme"), 232_txt, 555, Qt::AlignHCenter, true),
                          column(QStringLiteral("norma"), 293_txt, 2055, Qt::AlignLeft, false),
                          column(QStringLiteral("znacka"), 235_txt, 1605, Qt::AlignLeft, true),
                          column(composition, 110_txt, 5790, Qt::AlignLeft, true, true),
                          column(material, 416_txt, 285, Qt::AlignHCenter, true)};
        layout.fillField = composition;
        break;
    }
    return layout;
}

} // namespace results
