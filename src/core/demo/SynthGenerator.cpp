#include "demo/SynthGenerator.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>

namespace demo
{
namespace
{

constexpr int SuffixEvery = 97;

QString letterSuffix(int q)
{
    if (q <= 26)
        return QString(QChar(QLatin1Char('A').unicode() + q - 1));
    return QStringLiteral("Z%1").arg(q - 26);
}

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

QString SynthGenerator::variantOf(const QString& text, int v)
{
    if (v == 0 || text.isEmpty())
        return text;
    QString out = text;
    qsizetype end = out.size();
    while (end > 0 && !out[end - 1].isDigit())
        --end;
    const int shift = v % SuffixEvery;
    if (end > 0 && shift != 0) {
        qsizetype begin = end;
        while (begin > 0 && out[begin - 1].isDigit())
            --begin;
        const qlonglong number = QStringView(out).mid(begin, end - begin).toLongLong() + shift;
        out.replace(begin, end - begin,
                    QString::number(number).rightJustified(end - begin, QLatin1Char('0')));
    }
    const int q = v / SuffixEvery;
    if (q > 0)
        out += QLatin1Char(' ') + letterSuffix(q);
    return out;
}

SynthGenerator::SynthGenerator(const DatabaseFacts& facts, quint64 seed, qint64 expectedGrades)
    : m_random(seed)
{
    QMap<QString, int> byGroup;
    for (const GradeFact& g : facts.grades) {
        auto it = byGroup.find(g.group);
        if (it == byGroup.end()) {
            it = byGroup.insert(g.group, static_cast<int>(m_templates.size()));
            m_templates.emplace_back();
        }
        m_templates[static_cast<size_t>(it.value())].members.push_back(&g);
    }
    for (Template& t : m_templates) {
        QHash<QString, int> first;
        for (size_t m = 0; m < t.members.size(); ++m) {
            Composition limits = t.members[m]->composition;
            limits.note.clear();
            t.sameCompositionAs.push_back(first.value(limits.identity(), static_cast<int>(m)));
            first.insert(limits.identity(), t.sameCompositionAs.back());
        }
    }
    // About four grades in ten get a composition of their own; the others share one.
    const double gradesPerTemplate = static_cast<double>(std::max<qint64>(expectedGrades, 1)) /
                                     static_cast<double>(m_templates.size());
    m_levels = std::max(4, static_cast<int>(gradesPerTemplate * 0.4 / 10));
}

Composition SynthGenerator::scaledComposition(const GradeFact& original, int level) const
{
    Composition c = original.composition;
    c.note.clear(); // the notes of the facts speak of the real grade
    const double factor = 0.9 + 0.2 * (level + 0.5) / m_levels;
    for (ElementLimit& e : c.elements) {
        e.minimum = rounded(e.minimum * factor, e.decimals);
        e.maximum = rounded(e.maximum * factor, e.decimals);
    }
    return c;
}

std::vector<SynthGrade> SynthGenerator::nextGroup()
{
    const int templateCount = static_cast<int>(m_templates.size());
    const int t = static_cast<int>(m_groupNumber % templateCount);
    const int v = static_cast<int>(m_groupNumber / templateCount);
    ++m_groupNumber;
    const Template& tpl = m_templates[static_cast<size_t>(t)];
    std::uniform_int_distribution<int> levels(0, m_levels - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int level = levels(m_random);
    // Each copy of a group shares its own code, and with every copy of its template the
    // template's number, so that a grade has thousands of similar grades on a large database
    // and two codes; the template's number is the ending of many copy codes ("12" of
    // "0000012"), which whole-code matching keeps apart.
    const QString code =
        similarityCode(QStringLiteral("%1").arg(m_groupNumber, 7, 10, QLatin1Char('0'))) +
        similarityCode(QString::number(t + 1));

    std::vector<SynthGrade> out;
    for (size_t m = 0; m < tpl.members.size(); ++m) {
        // Not every country has every grade of a group.
        if (v > 0 && unit(m_random) < 0.15)
            continue;
        const GradeFact& g = *tpl.members[m];
        SynthGrade grade;
        grade.row.country = g.country;
        grade.row.standardKind = g.standardKind;
        // Half of the copies stay in the standard of the original, as a standard holds many grades.
        grade.row.standardNumber =
            unit(m_random) < 0.5 ? g.standardNumber : variantOf(g.standardNumber, v % 13);
        grade.row.designation = variantOf(g.designation, v);
        grade.row.similarityCodes = code;
        grade.row.material = g.material;
        grade.row.semiProduct = g.semiProduct;
        if (!g.composition.isEmpty()) {
            grade.composition = scaledComposition(g, level);
            grade.compositionKey = (static_cast<qint64>(t) << 40) |
                                   (static_cast<qint64>(level) << 16) | tpl.sameCompositionAs[m];
        }
        out.push_back(std::move(grade));
    }
    if (out.empty())
        return nextGroup();
    return out;
}

} // namespace demo
