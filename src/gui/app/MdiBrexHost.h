/*
 * Implements ResultWindowHost over a main window it only refers to and does not own, so the main
 * window must outlive the host. Apart from that reference, the host keeps just one flag, the
 * progress bar's shown state.
 */
#pragma once

#include "results/ResultWindowHost.h"

class MdiBrex;
class QComboBox;

// The program's main window as the host of its result windows.
class MdiBrexHost : public ResultWindowHost
{
public:
    explicit MdiBrexHost(MdiBrex& main);

    db::Connection& connection() override;
    QString workstation() const override;
    data::DatabaseKind databaseKind() const override;
    QString tempFolder() const override;
    app::MainWindowState& state() override;
    app::Settings* settings() override;
    QWidget* ownerWindow() override;
    QAction* menuItem(const QString& name) const override;
    QMenu* popupMenu() const override;
    // Always true for this host.
    bool handlesCommandKeys() const override { return true; }
    void showCountries(const QList<int>& menuItems) override;
    void setProgress(int step) override;
    void windowOpened() override;
    void windowClosed() override;
    void filterByComposition(ResultWindowBase& window) override;
    void offerHandOvers(ResultWindowBase& window) override;
    void openReport(ResultWindowBase& window, const results::PrintHandOver& rows) override;
    void logInAgain() override;
    std::optional<equivalents::CompositionEntry>
    confirmEquivalentsComposition(QWidget* caller,
                                  const equivalents::CompositionEntry& stored) override;

private:
    // The combo box named cmbZeme among the main window's children, or null when there is none.
    QComboBox* countryList() const;

    MdiBrex& m_main;
    // Set by setProgress so that ShowProgress runs only on a change between shown and hidden.
    bool m_progressShown = false;
};
