/*
 * Holds one ButtonState per toolbar key in a hash filled at construction from the fixed key list.
 * Every known key therefore always has an entry, and an unknown key throws std::invalid_argument
 * rather than adding a button.
 */
#include "results/ToolbarState.h"

#include <stdexcept>

namespace results
{

ToolbarState::ToolbarState()
{
    for (const QString& key : keys())
        m_buttons.insert(key, ButtonState{});
}

const QStringList& ToolbarState::keys()
{
    // Built once on first call; separators are keys of their own, in toolbar order.
    static const QStringList all =
        QStringLiteral("tlbZob,tlbZakl,tlbNorm,tlbChSloz,tlbTiskSes,sep10,tlbOzVse,tlbOdVse,"
                       "tlbSetr,sep11,tlbFil,tlbVyhl,tlbVD,tlbZaklTab,tlbP,tlbD,sep12,tlbZobOzn,"
                       "sep13,tlbDotaz,sep14,tlbNajdi,sep15,tlbOprava,sep16,tlbEkvZP,tlbEkvChS,"
                       "tlbMV,tlbKon")
            .split(QLatin1Char(','));
    return all;
}

const ButtonState& ToolbarState::operator[](const QString& key) const
{
    const auto found = m_buttons.constFind(key);
    if (found == m_buttons.constEnd())
        throw std::invalid_argument("no toolbar button " + key.toStdString());
    return *found;
}

ButtonState& ToolbarState::at(const QString& key)
{
    const auto found = m_buttons.find(key);
    if (found == m_buttons.end())
        throw std::invalid_argument("no toolbar button " + key.toStdString());
    // Every setter goes through here, so none of them can add a key.
    return *found;
}

void ToolbarState::setEnabled(const QString& key, bool enabled)
{
    at(key).enabled = enabled;
}

void ToolbarState::setVisible(const QString& key, bool visible)
{
    at(key).visible = visible;
}

void ToolbarState::setDown(const QString& key, bool down)
{
    at(key).down = down;
}

} // namespace results
