/*
 * Builds the entry of a heat analysis: a two-column table with one fixed element name and one
 * editable value per element of the database kind, the countries text with a button to change it,
 * and the near-miss check box. OK runs readAnalysis, which stops at the first value HeatAnalysis
 * rejects, and then the caller's check action. The dialog closes only when that check lists at
 * least one grade. NactiTexty sets every text, once at construction and again on each language
 * change.
 */
#include "analysis/AnalysisDialog.h"

#include "app/TextTable.h"
#include "widgets/FrmMBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// The message naming the element whose value cannot be checked.
QString problemText(const analysis::AnalysisError& error)
{
    // Negative and over-hundred values have their own messages; every other problem gets the
    // general one. Each message is given the element and the typed value.
    switch (error.problem()) {
    case analysis::AnalysisProblem::Negative:
        return app::txt(2864).arg(error.element(), error.value());
    case analysis::AnalysisProblem::OverHundred:
        return app::txt(2865).arg(error.element(), error.value());
    default:
        return app::txt(2863).arg(error.element(), error.value());
    }
}

} // namespace

AnalysisDialog::AnalysisDialog(data::DatabaseKind kind, QString countriesText, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_countriesText(std::move(countriesText)),
      m_caption(new QLabel(this)), m_values(new QTableWidget(this)), m_countries(new QLabel(this)),
      m_countriesButton(new QPushButton(this)), m_near(new QCheckBox(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("dlgKontrolaRozboru"));
    m_values->setObjectName(QStringLiteral("tdbRozbor"));
    m_countries->setObjectName(QStringLiteral("lblZeme"));
    m_countriesButton->setObjectName(QStringLiteral("cmdZeme"));
    m_near->setObjectName(QStringLiteral("chkTesne"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));

    const QStringList& elements = data::elementList(kind);
    m_values->setColumnCount(2);
    m_values->setRowCount(static_cast<int>(elements.size()));
    for (int row = 0; row < elements.size(); ++row) {
        auto* element = new QTableWidgetItem(elements[row]);
        // With only ItemIsEnabled, the element name can be neither selected nor edited, so what
        // the user types goes into the value column.
        element->setFlags(Qt::ItemIsEnabled);
        element->setTextAlignment(Qt::AlignCenter);
        m_values->setItem(row, 0, element);
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values->setItem(row, 1, value);
    }
    m_values->verticalHeader()->hide();
    m_values->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_values->horizontalHeader()->setStretchLastSection(true);
    // Any trigger starts editing, so typing into the current value cell edits it at once.
    m_values->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The cursor starts on the first value, not on the element name.
    m_values->setCurrentCell(0, 1);
    m_countries->setWordWrap(true);
    m_ok->setDefault(true);

    connect(m_ok, &QPushButton::clicked, this, &AnalysisDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &AnalysisDialog::reject);
    connect(m_countriesButton, &QPushButton::clicked, this, &AnalysisDialog::chooseCountries);

    auto* countries = new QHBoxLayout;
    countries->addWidget(m_countries, 1);
    countries->addWidget(m_countriesButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_values, 1);
    layout->addLayout(countries);
    layout->addWidget(m_near);
    layout->addLayout(buttons);
    resize(340, 560);
    NactiTexty();
}

void AnalysisDialog::NactiTexty()
{
    setWindowTitle(app::txt(2850));
    m_caption->setText(app::txt(2851));
    m_values->setHorizontalHeaderLabels({app::txt(521), app::txt(2858)});
    // The stored text is shown rather than a text id, so a language change keeps the countries the
    // user last chose.
    m_countries->setText(m_countriesText);
    m_countriesButton->setText(app::txt(2853));
    m_near->setText(app::txt(2852));
    m_ok->setText(app::txt(2854));
    m_cancel->setText(app::txt(237));
}

void AnalysisDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    QDialog::changeEvent(event);
}

void AnalysisDialog::chooseCountries()
{
    // Without a country action the button does nothing.
    if (!m_chooseCountries)
        return;
    // A cancelled choice returns nullopt and leaves the shown countries as they were.
    if (const std::optional<QString> text = m_chooseCountries()) {
        m_countriesText = *text;
        m_countries->setText(m_countriesText);
    }
}

std::optional<analysis::HeatAnalysis> AnalysisDialog::readAnalysis()
{
    analysis::HeatAnalysis heat(m_kind);
    for (int row = 0; row < m_values->rowCount(); ++row) {
        try {
            // setValue throws AnalysisError for a value it cannot take. The first such row is
            // reported and gets the cursor, and the rows after it are not read.
            heat.setValue(m_values->item(row, 0)->text(), m_values->item(row, 1)->text());
        } catch (const analysis::AnalysisError& error) {
            ShowMessage(this, problemText(error));
            m_values->setCurrentCell(row, 1);
            m_values->setFocus();
            return std::nullopt;
        }
    }
    // An analysis with no values at all is refused with its own message.
    if (heat.isEmpty()) {
        ShowMessage(this, app::txt(2866));
        m_values->setFocus();
        return std::nullopt;
    }
    return heat;
}

void AnalysisDialog::accept()
{
    const std::optional<analysis::HeatAnalysis> heat = readAnalysis();
    // Without a check action, OK still reads and reports the values but leaves the dialog open.
    if (!heat || !m_check)
        return;
    const int listed = m_check(*heat, m_near->isChecked() ? analysis::NearMisses::Listed
                                                          : analysis::NearMisses::Left);
    // With no grade listed, the user is told and the dialog stays open. A negative count also
    // keeps it open, with no message here, because the check reported its own failure.
    if (listed == 0)
        ShowMessage(this, app::txt(2867));
    if (listed > 0)
        QDialog::accept();
}
