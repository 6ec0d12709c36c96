#pragma once

#include "data/ElementLists.h"
#include "equivalents/CompositionConfirmation.h"
#include "equivalents/CompositionEntry.h"

#include <QDialog>

#include <functional>
#include <optional>

class CompositionEntryModel;
class CompositionLimitDelegate;
class QMenu;
class QPushButton;
class QSpacerItem;
class QTableView;

namespace app
{
class Settings;
}

namespace gui
{

struct CompositionDialogOptions {
    // The caller's caption; text 103 when empty.
    QString caption;
    // Where the dialog's position is kept; may be null.
    app::Settings* settings = nullptr;
    // Background pictures ("Picture").
    bool pozadi = false;
    // The main window's "Funkce" menu, which a right click on the grid pops up; may be null.
    QMenu* functionMenu = nullptr;
    // Equivalents mode: the composition of the source grade, which `cmdReset` ("Obnovit")
    // brings back instead of emptying the limits; an entry without any limit is refused
    // with a message.
    std::optional<equivalents::CompositionEntry> restoreTo;
};

// `frmChemSlozEkv`: the chemical composition entry. One row per element of the database kind
// with its minimum and maximum in percent, typed by the rules of a composition. What
// confirming does is the caller's (a search, a filter): the dialog checks the entry, runs the
// caller's action and stays open while it finds nothing.
class frmChemSlozEkv : public QDialog
{
    Q_OBJECT
public:
    using ConfirmAction =
        std::function<equivalents::Confirmation(const equivalents::CompositionEntry&)>;

    frmChemSlozEkv(data::DatabaseKind kind, CompositionDialogOptions options,
                   QWidget* parent = nullptr);
    ~frmChemSlozEkv() override;

    void setConfirmAction(ConfirmAction action) { m_confirm = std::move(action); }
    equivalents::CompositionEntry& entry() { return m_entry; }
    // The entry was filled from outside (a search opened again for correction).
    void entryChanged();
    QTableView* grid() const { return m_grid; }

public slots:
    void NactiTexty();
    void accept() override;
    // `cmdReset`: empties every limit, or restores the source's composition.
    void reset();

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitPendingEdit();
    void moveOn(bool backward);
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void editCell(int row, int column);
    void refuseRow(int row);

    data::DatabaseKind m_kind;
    CompositionDialogOptions m_options;
    equivalents::CompositionEntry m_entry;
    ConfirmAction m_confirm;
    CompositionEntryModel* m_model;
    CompositionLimitDelegate* m_delegate;
    QTableView* m_grid;
    QPushButton* m_ok;
    QPushButton* m_reset;
    QPushButton* m_cancel;
    // Holds the dialog as wide as its title, which is longer than the grid in some languages.
    QSpacerItem* m_titleWidth;
    bool m_refusing = false;
};

} // namespace gui
