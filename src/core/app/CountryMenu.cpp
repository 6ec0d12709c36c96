#include "app/CountryMenu.h"

#include <cstddef>
#include <iterator>

namespace app
{

namespace
{

// Menu order = ascending country code; 682 to 684 are countries added later.
constexpr TextId Ferrous[] = {
    145_txt, // <Všechny země>
    146_txt, // AUS
    147_txt, // AUT
    148_txt, // BEL
    149_txt, // BGR
    150_txt, // BRA
    151_txt, // CAN
    152_txt, // CHE
    153_txt, // CHN
    154_txt, // CZE
    155_txt, // DEU
    156_txt, // EHS
    157_txt, // ESP
    158_txt, // FIN
    159_txt, // FRA
    160_txt, // GBR
    161_txt, // HUN
    684_txt, // IND
    172_txt, // IRN
    683_txt, // ISO
    162_txt, // ITA
    163_txt, // JPN
    173_txt, // KOR
    164_txt, // NOR
    165_txt, // POL
    166_txt, // ROM
    167_txt, // RUS
    170_txt, // SRB
    168_txt, // SWE
    169_txt, // USA
};

constexpr TextId NonFerrous[] = {
    145_txt, // <Všechny země>
    146_txt, // AUS
    147_txt, // AUT
    148_txt, // BEL
    151_txt, // CAN
    152_txt, // CHE
    154_txt, // CZE
    682_txt, // DAN
    155_txt, // DEU
    156_txt, // EHS
    157_txt, // ESP
    158_txt, // FIN
    159_txt, // FRA
    160_txt, // GBR
    161_txt, // HUN
    684_txt, // IND
    683_txt, // ISO
    162_txt, // ITA
    163_txt, // JPN
    164_txt, // NOR
    165_txt, // POL
    166_txt, // ROM
    167_txt, // RUS
    170_txt, // SRB
    168_txt, // SWE
    169_txt, // USA
};

static_assert(std::size(Ferrous) == 30);
static_assert(std::size(NonFerrous) == 26);
static_assert(Ferrous[0] == AllCountriesText && NonFerrous[0] == AllCountriesText);

template <std::size_t N> QList<int> numbersOf(const TextId (&ids)[N])
{
    QList<int> out;
    out.reserve(static_cast<int>(N));
    for (const TextId id : ids)
        out << id.number;
    return out;
}

} // namespace

QList<int> countryMenuTexts(bool ferrous)
{
    return ferrous ? numbersOf(Ferrous) : numbersOf(NonFerrous);
}

QString countryCode(const QString& countryText)
{
    return countryText.left(3);
}

} // namespace app
