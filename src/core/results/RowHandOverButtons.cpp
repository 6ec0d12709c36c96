/*
 * Sets the three hand-over buttons from the database kind and the current row. The
 * mechanical-properties button needs a ferrous database, a Czech grade and the window's offer, and
 * can also require a matching row in `practm`. The composition-equivalents button needs a ferrous
 * database and the offer; the similarity button needs only the offer.
 */
#include "results/RowHandOverButtons.h"

#include "db/Connection.h"
#include "results/CommandSet.h"

namespace results
{

void updateHandOverButtons(const results::CommandSet& window, results::ToolbarState& toolbar,
                           data::DatabaseKind kind, bool checkMechanicalData)
{
    using results::HandOverTarget;
    const bool ferrous = kind == data::DatabaseKind::Ferrous;
    // The country is trimmed and compared ignoring case, so "cze " counts as Czech.
    const bool czech = window.currentValue(QStringLiteral("zeme"))
                           .toString()
                           .trimmed()
                           .compare(QLatin1String("CZE"), Qt::CaseInsensitive) == 0;
    bool mechanical =
        ferrous && czech && window.offersHandOver(HandOverTarget::MechanicalProperties);
    // The query runs only when the cheaper checks have passed and the caller asks for it. Any
    // std::exception it throws counts as no mechanical data.
    if (mechanical && checkMechanicalData) {
        try {
            mechanical = window.connection()
                             .scalar(QStringLiteral("SELECT key_int FROM practm WHERE key_int=?"),
                                     {window.currentValue(QStringLiteral("key_int")).toInt()})
                             .isValid();
        } catch (const std::exception&) {
            mechanical = false;
        }
    }
    // The button shows in every ferrous database, but it is enabled only when the checks pass. A
    // Czech row without mechanical data therefore shows it greyed.
    toolbar.setVisible(QStringLiteral("tlbMV"), ferrous);
    toolbar.setEnabled(QStringLiteral("tlbMV"), mechanical);
    toolbar.setEnabled(QStringLiteral("tlbEkvChS"),
                       ferrous && window.offersHandOver(HandOverTarget::EquivalentsByComposition));
    toolbar.setEnabled(QStringLiteral("tlbEkvZP"),
                       window.offersHandOver(HandOverTarget::EquivalentsBySimilarity));
}

} // namespace results
