/*
 * Base dialog for find and filter. It has three line edits for kind, number and designation, a
 * hidden pick list of kinds, and OK and cancel buttons, all in a fixed-size grid. The pick list is
 * filled once and shown over the kind field on a double click. A double click in the list or
 * leaving it writes the current item into the kind field. accept builds the condition from the
 * fields and passes a non-empty one to acceptCondition; on OK the base class itself never closes
 * the dialog.
 */
#include "FindFilterDialog.h"

#include "ResultWindowBase.h"
#include "app/TextTable.h"
#include "controls/FocusHighlight.h"
#include "controls/Twips.h"
#include "data/GradeQueries.h"
#include "results/SearchCountries.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QLabel* label(const QString& text, const QString& name, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    return caption;
}

QLineEdit* field(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

// The edits, the list and the buttons are made in the initializer list with the dialog as parent;
// the layout below only places them.
FindFilterDialog::FindFilterDialog(ResultWindowBase& window, const QString& caption,
                                   const QString& instruction)
    : QDialog(&window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_window(window), m_kind(field(QStringLiteral("Text1"), this)),
      m_number(field(QStringLiteral("Text2"), this)),
      m_designation(field(QStringLiteral("Text3"), this)), m_kinds(new QListWidget(this)),
      m_ok(new QPushButton(app::txt(236), this)), m_cancel(new QPushButton(app::txt(237), this))
{
    setWindowTitle(caption);
    setModal(true);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_ok->setDefault(true);
    m_kinds->setObjectName(QStringLiteral("lstDruh"));
    // The list is not added to the layout: it stays hidden until showKindList and then floats over
    // the other widgets where setGeometry puts it.
    m_kinds->hide();

    auto* instructionLabel = label(instruction, QStringLiteral("Label1"), this);
    instructionLabel->setWordWrap(true);
    QLabel* kindLabel = label(app::txt(233), QStringLiteral("Label2"), this);
    QLabel* numberLabel = label(app::txt(234), QStringLiteral("Label3"), this);
    QLabel* designationLabel = label(app::txt(235), QStringLiteral("Label4"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(instructionLabel, 0, 0, 1, 4);
    grid->addWidget(kindLabel, 1, 0);
    grid->addWidget(numberLabel, 1, 1);
    grid->addWidget(designationLabel, 1, 2);
    grid->addWidget(m_kind, 2, 0);
    grid->addWidget(m_number, 2, 1);
    grid->addWidget(m_designation, 2, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 1, 3, 2, 1);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The caption of the field in use is red, and so is the button that has the focus.
    controls::FocusHighlight::attach(m_kind, kindLabel);
    controls::FocusHighlight::attach(m_number, numberLabel);
    controls::FocusHighlight::attach(m_designation, designationLabel);
    controls::FocusHighlight::attach(m_ok, m_ok);
    controls::FocusHighlight::attach(m_cancel, m_cancel);

    // A decimal comma in a designation is searched as the full stop the data hold.
    connect(m_designation, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char(',')))
            return;
        // setText moves the cursor to the end, so its position is restored; a comma and a full
        // stop are one character each, so the old position still fits.
        const int cursor = m_designation->cursorPosition();
        m_designation->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
        m_designation->setCursorPosition(cursor);
    });
    // Double clicks on the kind field and focus loss in the list are handled in eventFilter.
    m_kind->installEventFilter(this);
    m_kinds->installEventFilter(this);
    connect(m_kinds, &QListWidget::itemDoubleClicked, this, [this] { takeKind(); });
    connect(m_ok, &QPushButton::clicked, this, &FindFilterDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &FindFilterDialog::reject);
    fillKinds();
}

void FindFilterDialog::fillKinds()
{
    // The list starts with one empty entry, so it is not left empty when the query throws; on
    // success the query's list replaces it.
    QStringList kinds{QString()};
    try {
        kinds = results::standardKinds(m_window.host().connection(), m_window.countryCodes());
    } catch (const std::exception&) {
        // Without the list the kind is typed.
    }
    m_kinds->addItems(kinds);
}

void FindFilterDialog::showKindList()
{
    // Over the kind's column, as far down as the dialog allows.
    const QSize size = controls::twips(*this, 1335, 1035);
    const QPoint field = m_kind->mapTo(this, QPoint(0, 0));
    // The list's top is the kind field's top, moved up so the list ends inside the dialog, but
    // never above 0. E.g. field at y 40, list 70 high, dialog 100 high: min(40, 30) gives 30.
    const int top = std::max(0, std::min(field.y(), height() - size.height()));
    m_kinds->setGeometry(QRect(QPoint(field.x(), top), size));
    m_kinds->raise();
    m_kinds->show();
    m_kinds->setFocus();
}

void FindFilterDialog::takeKind()
{
    // With no current item the kind field keeps its text; the list is hidden either way.
    if (QListWidgetItem* item = m_kinds->currentItem())
        m_kind->setText(item->text());
    m_kinds->hide();
}

bool FindFilterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_kind && event->type() == QEvent::MouseButtonDblClick) {
        showKindList();
        // Returning true keeps the double click from reaching the line edit.
        return true;
    }
    // Losing focus while shown takes the current item, so clicking elsewhere also picks a kind.
    if (watched == m_kinds && event->type() == QEvent::FocusOut && m_kinds->isVisible())
        takeKind();
    return QDialog::eventFilter(watched, event);
}

results::SearchFields FindFilterDialog::fields() const
{
    return {m_kind->text(), m_number->text(), m_designation->text()};
}

QString FindFilterDialog::condition() const
{
    return results::conditionOfFields(fields(), data::spanishDotsAmong(m_window.countryCodes()));
}

void FindFilterDialog::accept()
{
    const QString built = condition();
    // A blank condition keeps the dialog open and puts the focus back into the kind field.
    if (built.isEmpty()) {
        m_kind->setFocus();
        return;
    }
    acceptCondition(built);
}
