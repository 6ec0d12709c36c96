#pragma once

#include <QString>

// The only ways a value from a user, a file or the network becomes SQL text. Conditions are
// kept as text in a window's history, so values are quoted here rather than bound there.
namespace sql
{

// 'text' with every apostrophe doubled; NUL characters are dropped.
QString quoteLiteral(const QString& value);

// A LIKE pattern as a quoted literal: '%' and '_' typed by the user are searched as such
// (escaped with a backslash, the default LIKE escape on both backends), and when
// starIsWildcard is set every '*' becomes the wildcard '%'.
QString likePattern(const QString& value, bool starIsWildcard = true);

// The same escaping without the quotes, for patterns assembled from several pieces.
QString escapeLike(const QString& value, bool starIsWildcard = true);

// A number typed with a decimal comma, as SQL decimal text ("0,25" -> "0.25"); empty when the
// text is not a number.
QString decimalText(const QString& typed);

} // namespace sql
