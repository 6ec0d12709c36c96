/*
 * Implements case-insensitive comparison and LIKE matching on UTF-8 text. Both fold text to
 * UTF-16: ASCII text by lowering A–Z, any other text by QString::toCaseFolded. FoldedLike folds a
 * pattern and compiles it into tokens once, then matches each value with a wildcard walk. ASCII
 * values are folded character by character during the walk instead of being copied. compareFolded
 * compares the common ASCII beginning in place and folds only what follows it.
 */
#include "db/sqlite/TextFolding.h"

#include <algorithm>
#include <vector>

namespace db::folding
{
namespace
{

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Only A–Z change; any other byte passes through as it is, so callers use this only on ASCII
// bytes.
char16_t foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c - 'A' + 'a') : static_cast<char16_t>(c);
}

std::u16string foldedUtf16(std::string_view s)
{
    if (isAscii(s)) {
        std::u16string out(s.size(), u'\0');
        std::transform(s.begin(), s.end(), out.begin(), foldAscii);
        return out;
    }
    const QString folded =
        QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded();
    return std::u16string(reinterpret_cast<const char16_t*>(folded.utf16()),
                          static_cast<size_t>(folded.size()));
}

struct Token {
    enum Kind { Literal, AnyOne, AnyRun } kind;
    char16_t ch;
};

std::vector<Token> compile(const std::u16string& pattern, char16_t escape)
{
    std::vector<Token> tokens;
    tokens.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        // An escaped '%' or '_' becomes a literal; an escape character at the very end of the
        // pattern is taken as a literal itself.
        if (c == escape && i + 1 < pattern.size()) {
            tokens.push_back({Token::Literal, pattern[++i]});
        } else if (c == u'%') {
            // Runs of '%' collapse into one AnyRun, so "a%%b" compiles to a, AnyRun, b.
            if (tokens.empty() || tokens.back().kind != Token::AnyRun)
                tokens.push_back({Token::AnyRun, 0});
        } else if (c == u'_') {
            tokens.push_back({Token::AnyOne, 0});
        } else {
            tokens.push_back({Token::Literal, c});
        }
    }
    return tokens;
}

// An ASCII text read as its folded characters, without a folded copy.
struct FoldedAscii {
    std::string_view text;
    size_t size() const { return text.size(); }
    char16_t operator[](size_t i) const { return foldAscii(text[i]); }
};

// Classic wildcard walk with one backtrack point: linear for the patterns users type.
template <typename FoldedText> bool match(const std::vector<Token>& p, const FoldedText& t)
{
    // Tracing "a%c" on "abc": 'a' matches; '%' records starP=1 and starT=1; 'c' fails on 'b'; the
    // walk backtracks to ti=2; 'c' matches; the pattern is used up, so the result is true.
    size_t pi = 0, ti = 0;
    size_t starP = std::string::npos, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].kind == Token::AnyRun) {
            starP = pi++;
            starT = ti;
        } else if (pi < p.size() && (p[pi].kind == Token::AnyOne || p[pi].ch == t[ti])) {
            ++pi;
            ++ti;
        } else if (starP != std::string::npos) {
            // On a mismatch, the last '%' swallows one more character and the pattern after it is
            // tried again from there.
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // Trailing '%' tokens match the empty rest of the text.
    while (pi < p.size() && p[pi].kind == Token::AnyRun)
        ++pi;
    return pi == p.size();
}

} // namespace

struct FoldedLike::Compiled {
    std::vector<Token> tokens;
};

FoldedLike::FoldedLike(std::string_view patternUtf8, char16_t escape)
    : m_compiled(new Compiled{compile(foldedUtf16(patternUtf8), escape)})
{
}

FoldedLike::~FoldedLike()
{
    // The owned raw pointer is released here; copying is deleted in the header, so it is never
    // freed twice.
    delete m_compiled;
}

bool FoldedLike::matches(std::string_view textUtf8) const
{
    // Designations are nearly always ASCII: matched in place.
    if (isAscii(textUtf8))
        return match(m_compiled->tokens, FoldedAscii{textUtf8});
    // Text beyond ASCII is folded as a copy before the walk.
    return match(m_compiled->tokens, foldedUtf16(textUtf8));
}

bool likeMatches(std::string_view patternUtf8, std::string_view textUtf8, char16_t escape)
{
    // Compiles the pattern on every call.
    return FoldedLike(patternUtf8, escape).matches(textUtf8);
}

int compareFolded(std::string_view a, std::string_view b)
{
    // Countries, codes and designations are nearly always ASCII: their common ASCII beginning is
    // compared in place, and only what follows a letter beyond ASCII is folded as a copy.
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i < common; ++i) {
        if (static_cast<unsigned char>(a[i]) >= 0x80 || static_cast<unsigned char>(b[i]) >= 0x80)
            break;
        const char16_t fa = foldAscii(a[i]), fb = foldAscii(b[i]);
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (i == common) // one is the other's beginning; folding never makes a letter vanish
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    // From the first byte beyond ASCII on, both rest parts are folded. They are then compared by
    // UTF-16 code unit, so "ABc" against "abd" gives -1 already in the loop above.
    const std::u16string fa = foldedUtf16(a.substr(i));
    const std::u16string fb = foldedUtf16(b.substr(i));
    return fa.compare(fb);
}

} // namespace db::folding
