#include "app/ScrambleText.h"

#include <QLatin1String>

#include <cstdint>

namespace app
{

namespace
{

const QLatin1String Alphabet("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._");
static_assert(sizeof("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._") == 65);

// Three small multiplicative generators added together (Wichmann and Hill), kept in exact
// integer arithmetic so that the sequence is the same on every machine.
class ScrambleSequence
{
public:
    ScrambleSequence(int a, int b, int c)
        : m_first(seed(a, FirstModulus)), m_second(seed(b, SecondModulus)),
          m_third(seed(c, ThirdModulus))
    {
    }

    // A mask 1..63: XOR with it moves every symbol to a different one and back again.
    int nextMask()
    {
        m_first = m_first * 171 % FirstModulus;
        m_second = m_second * 172 % SecondModulus;
        m_third = m_third * 170 % ThirdModulus;
        // The fractional part of first/M1 + second/M2 + third/M3, as a numerator over M1*M2*M3.
        const std::int64_t whole = FirstModulus * SecondModulus * ThirdModulus;
        const std::int64_t sum =
            (m_first * SecondModulus * ThirdModulus + m_second * FirstModulus * ThirdModulus +
             m_third * FirstModulus * SecondModulus) %
            whole;
        return 1 + static_cast<int>(sum * 63 / whole);
    }

private:
    static constexpr std::int64_t FirstModulus = 30269;
    static constexpr std::int64_t SecondModulus = 30307;
    static constexpr std::int64_t ThirdModulus = 30323;

    // Any integer becomes a seed 1..modulus-1; zero would stop the generator.
    static std::int64_t seed(int parameter, std::int64_t modulus)
    {
        const std::int64_t range = modulus - 1;
        return 1 + ((static_cast<std::int64_t>(parameter) % range) + range) % range;
    }

    std::int64_t m_first;
    std::int64_t m_second;
    std::int64_t m_third;
};

} // namespace

QString ScrambleText(const QString& text, int a, int b, int c)
{
    ScrambleSequence sequence(a, b, c);
    QString result = text;
    for (QChar& character : result) {
        const int mask = sequence.nextMask();
        const qsizetype index = Alphabet.indexOf(character);
        if (index >= 0)
            character = Alphabet.at(index ^ mask);
    }
    return result;
}

QString ScrambleText(const QString& text, const ScrambleParameters& parameters)
{
    return ScrambleText(text, parameters.a, parameters.b, parameters.c);
}

} // namespace app
