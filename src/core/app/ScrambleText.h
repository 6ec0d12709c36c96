#pragma once

#include <QString>

// Scrambling of passwords kept in the settings.
//
// This is obfuscation, not protection: anyone with the program can unscramble the text. It keeps
// a password from being read over a shoulder, nothing more. Passwords that matter go to the
// system keyring (PasswordStore).
namespace app
{

// The three numbers that start the scrambling sequence.
struct ScrambleParameters {
    int a;
    int b;
    int c;
};

// The login password uses one parameter set everywhere, the proxy password another.
inline constexpr ScrambleParameters LoginScramble{4826, 1307, 22961};
inline constexpr ScrambleParameters ProxyScramble{719, 28411, 5003};

// Maps every character of a fixed 64-symbol alphabet (digits, letters, "." and "_") to another
// symbol of the alphabet, driven by a pseudo-random sequence that a, b and c start. Other
// characters are kept and the length never changes; applying it twice with the same parameters
// gives the original text.
QString ScrambleText(const QString& text, int a, int b, int c);
QString ScrambleText(const QString& text, const ScrambleParameters& parameters);

} // namespace app
