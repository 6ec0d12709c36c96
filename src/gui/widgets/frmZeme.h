#pragma once

#include "data/ElementLists.h"
#include "results/CountryChoice.h"

#include <QDialog>
#include <QList>

#include <optional>

class QPushButton;

namespace controls
{
class TCheckBox;
class TFrame;
} // namespace controls

namespace gui
{

struct CountryDialogOptions {
    // The countries chosen the last time, shown in red; nothing when the caller does not ask
    // for them.
    std::optional<results::EarlierCountryChoice> earlier;
    // The caller's own caption; the dialog's own one when empty.
    QString caption;
    // Background pictures ("Picture").
    bool pozadi = false;
};

// The country dialog: the user ticks the countries a new window is to use. Its result `pom`
// is "!" (cancelled), "*" (all countries) or the condition on `zeme` in ticking order.
// The country boxes are named "Check1(0)" … "Check1(28)" in the order of the country menu; in
// the non-ferrous database the last four are hidden and disabled.
class frmZeme : public QDialog
{
    Q_OBJECT

public:
    frmZeme(data::DatabaseKind kind, const CountryDialogOptions& options,
            QWidget* parent = nullptr);

    // Shows the dialog modally and returns its result.
    static QString choose(data::DatabaseKind kind, const CountryDialogOptions& options,
                          QWidget* parent = nullptr);

    const QString& pom() const { return m_pom; }
    const results::CountryChoice& choice() const { return m_choice; }

    // The colour of a country's caption: black, or red for a country chosen the last time;
    // a ticked box shows the other of blue/magenta.
    static QColor captionColour(bool chosenEarlier, bool ticked);

public slots:
    void NactiTexty();
    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void toggleCountry(int box);

    data::DatabaseKind m_kind;
    QString m_callerCaption;
    QList<int> m_countryTexts;
    results::CountryChoice m_choice;
    QString m_pom = results::CountryChoiceCancelled;

    controls::TFrame* m_frame;
    QList<controls::TCheckBox*> m_boxes;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace gui
