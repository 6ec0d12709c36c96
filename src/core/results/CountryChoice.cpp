/*
 * Keeps the ticked countries of the country dialog in ticking order and turns them into the text
 * the dialog hands back. The earlier choice only colours boxes and never ticks them.
 */
#include "results/CountryChoice.h"

#include "app/CountryMenu.h"
#include "data/GradeQueries.h"

namespace results
{

QList<int> countryBoxTexts(data::DatabaseKind kind)
{
    // Item 0 of the menu is "all countries", which has no box.
    return app::countryMenuTexts(kind == data::DatabaseKind::Ferrous).mid(1);
}

CountryChoice::CountryChoice(QStringList codes)
    : m_codes(std::move(codes)), m_earlier(m_codes.size(), false)
{
}

void CountryChoice::showEarlierChoice(const EarlierCountryChoice& earlier)
{
    for (int box = 0; box < boxCount(); ++box)
        m_earlier[box] = earlier.allCountries || earlier.codes.contains(m_codes.at(box));
}

void CountryChoice::toggle(int box)
{
    if (box < 0 || box >= boxCount())
        return;
    const QString& code = m_codes.at(box);
    // removeOne fails for an unticked box, which is then appended, so the ticking order is kept.
    if (!m_ticked.removeOne(code))
        m_ticked << code;
}

bool CountryChoice::isTicked(int box) const
{
    return box >= 0 && box < boxCount() && m_ticked.contains(m_codes.at(box));
}

QString CountryChoice::condition() const
{
    return data::countryCondition(m_ticked);
}

QString CountryChoice::accepted() const
{
    if (m_ticked.isEmpty())
        return CountryChoiceAll;
    return QLatin1Char('(') + condition() + QLatin1Char(')');
}

} // namespace results
