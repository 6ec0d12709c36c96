#pragma once

#include "data/ElementLists.h"
#include "data/SearchForms.h"
#include "db/ConnectionParams.h"

#include <QString>
#include <QStringList>

// The conditions and statements with which the grade table and the search by designation or
// by standard select grades of `vse`. Every typed value is quoted here, so the conditions can
// be kept as text in a window's history and shown back to the user.
namespace data
{

// The countries the demonstration databases are built with, in ascending order. A database
// may hold others after an update: "all countries" means what the database holds.
const QStringList& databaseCountryCodes(data::DatabaseKind kind);

// "zeme='CZE' OR zeme='DEU'": codes in capitals, in the order given; empty for no code.
QString countryCondition(const QStringList& codes);
// The same rows as "zeme IN ('CZE','DEU')", which both servers read from the index of country
// and key in its order.
QString countryList(const QStringList& codes);

// "(znac LIKE 'X5CrNi%')": the typed designation in its search form, "*" as the wildcard and
// every other character (an apostrophe, "%", "_") searched as itself; dots says whether Spanish
// F and C series drop their dots. Empty when nothing was typed.
QString designationCondition(const QString& typed,
                             data::SpanishDots dots = data::SpanishDots::Kept);

// The condition on `norma_hl` for a kind and a number of a standard, either of which may be
// empty: (norma_hl LIKE '%' 7 KIND 8 NUMBER '|%') and the forms for the kind or the number
// alone. A kind is searched without blanks, and a kind typed with two trailing asterisks
// keeps one wildcard. Empty when both are blank.
QString standardCondition(const QString& kind, const QString& number);

// What `norma_hl` holds for one standard: 7 KIND 8 NUMBER "|", the kind without blanks and the
// number in its search form. A grade of several standards holds them one after another.
QString standardSearchForm(const QString& kind, const QString& number);

// The grade table of chosen countries: the grades with their composition text and material
// meaning in the language of jazykData ("", "sk_", "aj_", "nj_"). An empty country condition
// means all countries. Ordered by country and key.
QString gradeTableQuery(data::DatabaseKind kind, const QString& jazykData,
                        const QString& countryCondition);

// The same rows and columns without the order, as the grade table's working view holds them
// on the backend: the composition note and the material meaning may be read by lookups.
QString gradeTableView(db::Backend backend, data::DatabaseKind kind, const QString& jazykData,
                       const QString& countryCondition);

// The grades of the chosen countries that meet a designation or standard condition, with
// their material meaning; ordered by country and key. The backend decides how a pattern that
// starts with a wildcard reads its trigram index.
QString gradeSearchQuery(db::Backend backend, const QString& jazykData,
                         const QString& countryCondition, const QString& criterion);

} // namespace data
