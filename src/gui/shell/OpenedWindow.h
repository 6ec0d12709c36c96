#pragma once

// The windows the main window's Funkce menu, toolbar and country list open. They come with
// their own windows; the main window runs its part (menus off, kind code, flags) and then the
// opener installed for the window (MdiBrex::setWindowOpener). A window without an opener is not
// offered: its menu items and buttons stay disabled.
enum class OpenedWindow {
    GradeTable,               // frmTabZeme: `mnuVsechnyZnacky`, "tlbZkusmo", `cmbZeme`
    SearchByDesignation,      // frmHledani_podle, `HledatOznac`
    SearchByStandard,         // frmHledani_podle, `HledatNormy`
    CompositionSearch,        // frmChemSlozEkv, modal
    MechanicalProperties,     // frmMechTep
    AnalysisCheck,            // the check of a heat analysis, modal, then its result window
    EquivalentsBySimilarity,  // frmEkvivalent
    EquivalentsByComposition, // frmEkvivalent
    UpdateFromDisk,           // frmAktualizace, `SpustitAktualizace` "disk"
    UpdateFromInternet,       // frmAktualizace, `SpustitAktualizace` "Internet"
};
