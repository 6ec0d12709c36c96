/*
 * The update password dialog: a masked field of at most eight characters, only letters, digits,
 * underscores and hyphens with spaces around them, plus OK and Cancel. An event filter paints the
 * focused field's label, or the focused button, red. ask() runs the dialog modally and returns the
 * trimmed text, or nothing on cancel.
 */
#include "update/FrmHeslo.h"

#include "app/TextTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace gui
{
namespace
{

// Spaces count toward this limit, so " ab12 " uses six of the eight characters.
constexpr int MostCharacters = 8;

void paintRed(QWidget* widget, bool red)
{
    // An empty style sheet takes the red off and gives back the inherited colour.
    widget->setStyleSheet(red ? QStringLiteral("color: red;") : QString());
}

} // namespace

FrmHeslo::FrmHeslo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_description(new QLabel(this)), m_label(new QLabel(this)), m_password(new QLineEdit(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmHeslo"));
    setWindowTitle(QStringLiteral("Internet - ") + app::txt(353));
    setModal(true);
    m_description->setObjectName(QStringLiteral("lblPopis"));
    m_description->setText(app::txt(640));
    m_description->setStyleSheet(QStringLiteral("color: blue;"));
    m_label->setObjectName(QStringLiteral("lblHeslo"));
    m_label->setText(app::txt(353));
    m_password->setObjectName(QStringLiteral("txtHeslo"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(MostCharacters);
    // The password names files on the server: nothing else may reach the address. Spaces
    // round it are trimmed.
    m_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^ *[A-Za-z0-9_-]* *$")), m_password));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setText(app::txt(236));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cmdStorno"));
    m_cancel->setText(app::txt(333));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_description, 0, 0, 1, 2);
    layout->addWidget(m_label, 1, 0);
    layout->addWidget(m_password, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // Only these three widgets get the focus filter; the label is painted for the field.
    for (QWidget* w : {static_cast<QWidget*>(m_password), static_cast<QWidget*>(m_ok),
                       static_cast<QWidget*>(m_cancel)})
        w->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool FrmHeslo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool focused = event->type() == QEvent::FocusIn;
        // The field's label, or the button itself, shows where the keys go.
        paintRed(watched == m_password ? static_cast<QWidget*>(m_label)
                                       : static_cast<QWidget*>(watched),
                 focused);
    }
    // The base result is returned, so painting never swallows the focus event.
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> FrmHeslo::ask(QWidget* parent)
{
    FrmHeslo dialog(parent);
    // Cancel and the Escape key both reject, so both give nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The pattern accepts an empty field, so OK on an empty field gives an empty string rather
    // than nothing. The trim drops the spaces the validator allowed.
    return dialog.m_password->text().trimmed();
}

} // namespace gui
