/*
 * Builds the not-found box with the suggestion list and the Search and Close buttons. It then
 * hands the box to MessageBoxSeam::present with a plain text of the question and the listed lines.
 * The callback turns answer code 1 into accept and any other code into reject. The chosen index is
 * the list's current row once the box has finished.
 */
#include "search/SuggestionBox.h"

#include "app/TextTable.h"
#include "widgets/MessageBoxSeam.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The first button searches the chosen designation, as the box's answer code 1.
constexpr int SearchChosen = 1;

QString lineOf(const search::Suggestion& s)
{
    // For example, designation "X" with countries "A" and "B" becomes "X  (A, B)", with two blanks
    // before the parenthesis.
    return QStringLiteral("%1  (%2)").arg(s.designation, s.countries.join(QStringLiteral(", ")));
}

} // namespace

int chooseSuggestion(QWidget* from, const QString& notFoundText, const QString& question,
                     const std::vector<search::Suggestion>& suggestions)
{
    QDialog box(from);
    box.setObjectName(QStringLiteral("frmNavrhy"));
    box.setWindowTitle(app::txt(100));
    auto* label = new QLabel(notFoundText + QLatin1Char('\n') + question, &box);
    auto* list = new QListWidget(&box);
    list->setObjectName(QStringLiteral("lstNavrhy"));
    QStringList lines;
    for (const search::Suggestion& s : suggestions)
        lines << lineOf(s);
    list->addItems(lines);
    // The first suggestion is current, so Search works without a click. On an empty list there is
    // no current row and -1 comes back.
    list->setCurrentRow(0);
    auto* searchButton = new QPushButton(app::txt(2869), &box);
    searchButton->setObjectName(QStringLiteral("cmdHledat"));
    searchButton->setDefault(true);
    auto* closeButton = new QPushButton(app::txt(237), &box);
    closeButton->setObjectName(QStringLiteral("cmdZavrit"));
    QObject::connect(searchButton, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(closeButton, &QPushButton::clicked, &box, &QDialog::reject);
    // A double-click searches, as the Search button does.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &box, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(searchButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addLayout(buttons);

    // The box is 70 average characters wide, and its height comes from the layout's hint.
    box.resize(box.fontMetrics().averageCharWidth() * 70, box.sizeHint().height());
    MessageBoxSeam::present(
        box,
        {ShownMessage::Kind::Plain, question + QLatin1Char('\n') + lines.join(QLatin1Char('\n')), 0,
         box.windowTitle()},
        [&box](int code) { code == SearchChosen ? box.accept() : box.reject(); });
    // -1 covers both a closed box and a list without a current row.
    if (box.result() != QDialog::Accepted || list->currentRow() < 0)
        return -1;
    return list->currentRow();
}
