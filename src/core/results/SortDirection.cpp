/*
 * Flips a window's key sort order and names the direction its sort command offers next.
 */
#include "results/SortDirection.h"

namespace results
{

app::TextId SortDirection::offered() const
{
    using namespace app::literals;
    // While descending is in force, ascending (515) is offered, and the reverse.
    return m_descending ? 515_txt : 215_txt;
}

QString SortDirection::toggle()
{
    m_descending = !m_descending;
    return m_descending ? QStringLiteral("key_int DESC") : QStringLiteral("key_int ASC");
}

} // namespace results
