#pragma once

#include "analysis/AnalysisCheck.h"
#include "analysis/HeatAnalysis.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The entry of a heat analysis (`dlgKontrolaRozboru`): one value per element of the database
// kind, the countries of the check and whether near misses are listed. Confirming reads the
// values, says which element's value cannot be read, and runs the caller's check; the dialog
// stays open while the check meets no grade.
class AnalysisDialog : public QDialog
{
    Q_OBJECT
public:
    // The check of a read analysis: how many grades it listed, or a negative number when it
    // failed (and said so).
    using CheckAction = std::function<int(const analysis::HeatAnalysis&, analysis::NearMisses)>;
    // chooseCountries asks for the countries anew: their text for the dialog, or nothing when
    // the user cancelled.
    using CountryAction = std::function<std::optional<QString>()>;

    AnalysisDialog(data::DatabaseKind kind, QString countriesText, QWidget* parent = nullptr);

    void setCheckAction(CheckAction action) { m_check = std::move(action); }
    void setCountryAction(CountryAction action) { m_chooseCountries = std::move(action); }
    QTableWidget* values() const { return m_values; }

public slots:
    void accept() override;
    void NactiTexty();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The typed values as an analysis; nullopt after telling the user what is wrong.
    std::optional<analysis::HeatAnalysis> readAnalysis();
    void chooseCountries();

    data::DatabaseKind m_kind;
    QString m_countriesText;
    CheckAction m_check;
    CountryAction m_chooseCountries;
    QLabel* m_caption;
    QTableWidget* m_values;
    QLabel* m_countries;
    QPushButton* m_countriesButton;
    QCheckBox* m_near;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
