#pragma once

#include "demo/DemoFacts.h"
#include "demo/GradeWriter.h"

#include <optional>
#include <random>

namespace demo
{

// One generated grade: its row (key and composition number still to be given), its
// composition, and which stored composition it shares.
struct SynthGrade {
    GradeRow row;
    std::optional<Composition> composition; // none: designation only
    qint64 compositionKey = 0;              // equal keys, equal compositions
};

// Makes grades for scale tests out of the demonstration facts. Every group of equivalent
// grades of the facts is a template: the n-th copy keeps its countries, standards, material
// groups and the shape of its designations, with the numbers of the designations shifted and
// the compositions scaled by one of a limited set of factors, so that copies share
// compositions as real grades do. The same seed gives the same grades.
class SynthGenerator
{
public:
    SynthGenerator(const DatabaseFacts& facts, quint64 seed, qint64 expectedGrades);

    // The grades of the next group of equivalents; never empty.
    std::vector<SynthGrade> nextGroup();
    qint64 groupsMade() const { return m_groupNumber; }

    // A designation or standard number of copy v: v = 0 is the original; otherwise its last
    // run of digits is raised and later copies get a letter suffix.
    static QString variantOf(const QString& text, int v);

private:
    struct Template {
        std::vector<const GradeFact*> members;
        std::vector<int> sameCompositionAs; // per member: the first member of equal limits
    };
    Composition scaledComposition(const GradeFact& original, int level) const;

    std::vector<Template> m_templates;
    std::mt19937_64 m_random;
    int m_levels;
    qint64 m_groupNumber = 0;
};

} // namespace demo
