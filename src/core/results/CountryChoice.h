#pragma once

#include "data/ElementLists.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The countries a new window is to use, as the user ticks them in the country dialog, and the
// one text that dialog hands back to the window that opened it:
//   "!"                          cancelled
//   "*"                          OK with nothing ticked: all countries
//   "(zeme='AUT' OR zeme='CZE')" OK with countries ticked, in the order they were ticked
namespace results
{

inline const QString CountryChoiceCancelled = QStringLiteral("!");
inline const QString CountryChoiceAll = QStringLiteral("*");

// The countries of the main window's country menu that were chosen the last time; they are
// shown in another colour so that the user can repeat the choice.
struct EarlierCountryChoice {
    bool allCountries = false;
    QStringList codes;
};

// The text numbers of the dialog's country boxes in box order: the countries of the country
// menu without its "all countries" item (29 ferrous, 25 non-ferrous).
QList<int> countryBoxTexts(data::DatabaseKind kind);

class CountryChoice
{
public:
    // codes: the country code of every box, in box order.
    explicit CountryChoice(QStringList codes);

    int boxCount() const { return static_cast<int>(m_codes.size()); }
    const QString& codeOf(int box) const { return m_codes.at(box); }

    // Marks the boxes of the countries chosen the last time.
    void showEarlierChoice(const EarlierCountryChoice& earlier);
    bool wasChosenEarlier(int box) const { return m_earlier.at(box); }

    // Ticks an unticked box (its country goes to the end of the condition) or unticks a
    // ticked one (its country leaves the condition). A box outside the range is ignored.
    void toggle(int box);
    bool isTicked(int box) const;
    // The ticked countries in the order they were ticked.
    const QStringList& tickedCodes() const { return m_ticked; }

    // "zeme='CZE' OR zeme='DEU'"; empty while nothing is ticked.
    QString condition() const;
    // What OK hands back: "*" with nothing ticked, else the condition in brackets.
    QString accepted() const;

private:
    QStringList m_codes;
    QList<bool> m_earlier;
    QStringList m_ticked;
};

} // namespace results
