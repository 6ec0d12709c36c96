#pragma once

#include "app/WindowKind.h"

#include <QString>

class QWidget;

namespace results
{
class CommandSet;
}

// What every result window (and the report window) offers the main window. The command table
// (shell/ResultCommands) says which commands a window of each kind offers; the dispatcher runs
// those that are operations of the window's command set on it and calls the procedures below
// for the others. A command a window does not offer is never sent to it, so windows override
// only what they have.
class ResultWindow
{
public:
    virtual ~ResultWindow() = default;

    virtual QWidget* widget() = 0;
    // The kind the window writes into the main window's `frm`.
    virtual app::WindowKind kind() const = 0;
    // Whether the window runs the command of that name now ("Prvni", "OznacVse", "Export" …).
    virtual bool offers(const QString& command) const = 0;
    // The history, marks, display modes and hand-overs of the window; null for a window
    // without them.
    virtual results::CommandSet* commandSet() { return nullptr; }

    // Procedures that do more than an operation of the command set.
    virtual void Fil() {}
    virtual void FilChemSloz() {}
    virtual void SetrX() {}
    // The selected rows of the grid to the clipboard, as tab-separated text with a header.
    virtual void CopyRows() {}
    virtual void ToggleFind(bool /*on*/) {}
    virtual void Najdi_Dalsi() {}
    virtual void ToggleShowMarked(bool /*on*/) {}
    virtual void TiskSes() {}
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
