#pragma once

#include <initializer_list>

namespace app
{

// The kind code of a window in the main window's `frm`: the result window in front, or the one
// being opened. Each window writes its code when it comes to the front; the numbers are the
// codes every window has always written.
enum class WindowKind {
    EquivalentsBySimilarity = 0,  // frmEkvivalent, by similarity characters
    EquivalentsByComposition = 1, // frmEkvivalent, by chemical composition
    FoundStandards = 2,           // frmNalezeneNormy; also while a composition search is entered
    SearchByDesignation = 3,      // frmHledani_podle
    SearchByStandard = 4,         // frmHledani_podle
    MechanicalProperties = 5,     // frmMechTep
    GradeTable = 7,               // frmTabZeme
    AnalysisCheck = 8,            // frmKontrolaRozboru, grades a heat analysis meets
    None = 10,                    // no result window in front
};

// A set of window kinds: the windows that offer a command.
class WindowKinds
{
public:
    constexpr WindowKinds() = default;
    constexpr WindowKinds(std::initializer_list<WindowKind> kinds)
    {
        for (const WindowKind kind : kinds)
            m_bits |= bit(kind);
    }

    // Every kind of result window.
    static constexpr WindowKinds resultWindows()
    {
        return {WindowKind::EquivalentsBySimilarity,
                WindowKind::EquivalentsByComposition,
                WindowKind::FoundStandards,
                WindowKind::SearchByDesignation,
                WindowKind::SearchByStandard,
                WindowKind::MechanicalProperties,
                WindowKind::GradeTable,
                WindowKind::AnalysisCheck};
    }

    constexpr WindowKinds without(WindowKind kind) const
    {
        WindowKinds rest = *this;
        rest.m_bits &= ~bit(kind);
        return rest;
    }
    constexpr bool contains(WindowKind kind) const { return (m_bits & bit(kind)) != 0; }

private:
    static constexpr unsigned bit(WindowKind kind) { return 1u << static_cast<unsigned>(kind); }

    unsigned m_bits = 0;
};

} // namespace app
