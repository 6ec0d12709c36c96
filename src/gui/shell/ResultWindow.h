#pragma once

#include <QString>

class QWidget;

// What every result window (and the report window) offers the main window: its public
// procedures under their names. The main window sends a menu command to the active window only
// when the window offers that procedure (offers(name)); a procedure a window does not offer is
// never called, so windows override only what they have.
class ResultWindow
{
public:
    virtual ~ResultWindow() = default;

    virtual QWidget* widget() = 0;
    // The window kind code the window writes into the main window's `frm`.
    virtual int kind() const = 0;
    // Whether the window has the procedure of that name ("Prvni", "OznacVse", "Export" …).
    virtual bool offers(const QString& procedure) const = 0;

    // Table history.
    virtual void ZaklTab() {}
    virtual void Prvni() {}
    virtual void Druha() {}
    virtual void setZT(bool) {}
    // Display modes; chooseDisplayItem sets the drop-down of `tlbZob` first.
    virtual void chooseDisplayItem(const QString& /*toolbarKey*/) {}
    virtual void Browse() {}
    virtual void ChSloz(bool /*allRows*/) {}
    // Filters, sort, find.
    virtual void Fil() {}
    virtual void FilChemSloz() {}
    virtual void SetrX() {}
    virtual void ToggleFind(bool /*on*/) {}
    virtual void Najdi_Dalsi() {}
    // Marks.
    virtual void OzVse() {}
    virtual void OdVse() {}
    virtual void OznacVse(bool /*mark*/) {}
    virtual void ToggleShowMarked(bool /*on*/) {}
    // Hand-overs and information.
    virtual void TiskSes() {}
    virtual void EkvWER() {}
    virtual void EkvCHS() {}
    virtual void MechTep() {}
    virtual void Dotazy() {}
    // Puts the window's query button up after the main window closed the query information.
    virtual void releaseQueryButton() {}
    virtual void Oprava() {}
    virtual void Ekviv() {}
    // The report window.
    virtual void Tisk() {}
    virtual void Prewiev() {}
    virtual void Loading() {}
    virtual void Save() {}
    virtual void Zrus() {}
    virtual void Pripoj() {}
    virtual void chooseExportOption(const QString& /*option: optHTML, optRTF, optTXT*/) {}
    virtual void Export() {}
};
