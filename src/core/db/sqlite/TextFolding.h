#pragma once

#include <QString>
#include <string_view>

// Case-insensitive text matching in the way the original server compared designations and
// standards: every letter folded, Czech letters included. SQLite gets these as its LIKE and
// NOCASE; the PostgreSQL backend gets the same behaviour from citext.
namespace db::folding
{

// A LIKE pattern compiled once and matched against many values.
class FoldedLike
{
public:
    FoldedLike(std::string_view patternUtf8, char16_t escape);
    ~FoldedLike();
    FoldedLike(const FoldedLike&) = delete;
    FoldedLike& operator=(const FoldedLike&) = delete;
    bool matches(std::string_view textUtf8) const;

private:
    struct Compiled;
    Compiled* m_compiled;
};

// LIKE with '%', '_' and an escape character (backslash unless another is given).
bool likeMatches(std::string_view patternUtf8, std::string_view textUtf8, char16_t escape = u'\\');

// <0, 0, >0 like strcmp, after folding both sides.
int compareFolded(std::string_view a, std::string_view b);

} // namespace db::folding
