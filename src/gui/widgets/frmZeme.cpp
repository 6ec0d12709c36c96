/*
 * Builds the modal country dialog for one database: a grid of bold check boxes, five to a row,
 * above OK and Cancel. Only the first CountryChoice::boxCount() boxes are shown and enabled. A
 * click toggles the box's country in the CountryChoice, which holds the ticks, the earlier choice
 * and the result text; the box then takes its tick and caption colour back from it. OK stores the
 * choice's accepted() text in pom, and Cancel stores the cancel marker; choose() runs the dialog
 * and returns that text. Texts come from the text table and are reloaded on a language change.
 */
#include "widgets/frmZeme.h"

#include "app/CountryMenu.h"
#include "app/TextTable.h"
#include "controls/TCheckBox.h"
#include "controls/TFrame.h"
#include "controls/Twips.h"
#include "widgets/Background.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui
{

namespace
{

// The dialog has a box for every country of the ferrous database; the non-ferrous one uses
// the first 25 of them.
constexpr int BoxCount = 29;
// 29 boxes in 5 columns make six rows, the last holding four boxes.
constexpr int BoxesPerRow = 5;
// Sizes are in twips (1/1440 inch); controls::twips converts them to pixels for this dialog.
constexpr int FrameWidthTwips = 5175;
constexpr int ButtonWidthTwips = 1400;

// Turns the text numbers of the country boxes into country codes, in box order; these codes seed
// the CountryChoice.
QStringList codesOf(const QList<int>& texts)
{
    QStringList codes;
    for (const int number : texts)
        codes << app::countryCode(app::txt(number));
    return codes;
}

} // namespace

// The initialiser list depends on member order: m_countryTexts is declared before m_choice, so it
// is already filled when codesOf reads it.
frmZeme::frmZeme(data::DatabaseKind kind, const CountryDialogOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_kind(kind),
      m_callerCaption(options.caption), m_countryTexts(results::countryBoxTexts(kind)),
      m_choice(codesOf(m_countryTexts)), m_frame(new controls::TFrame(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmZeme"));
    setModal(true);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_ok->setDefault(true);

    // The earlier choice must reach m_choice before the boxes are built, because each box's first
    // caption colour asks wasChosenEarlier.
    if (options.earlier)
        m_choice.showEarlierChoice(*options.earlier);

    auto* grid = new QGridLayout(m_frame);
    grid->setHorizontalSpacing(controls::twips(*this, 120));
    grid->setVerticalSpacing(controls::twips(*this, 60));
    for (int box = 0; box < BoxCount; ++box) {
        auto* check = new controls::TCheckBox(m_frame);
        check->setObjectName(QStringLiteral("Check1(%1)").arg(box));
        check->setBackStyle(controls::TCheckBox::Transparent);
        QFont bold = check->font();
        bold.setBold(true);
        check->setFont(bold);
        // Boxes beyond the database's count stay in the grid, hidden and disabled. This way the
        // names Check1(0) … keep the same indices in both databases.
        const bool used = box < m_choice.boxCount();
        check->setVisible(used);
        check->setEnabled(used);
        if (used)
            check->setForeColor(captionColour(m_choice.wasChosenEarlier(box), false));
        // The lambda captures the box index. toggleCountry then sets the box's value from the
        // choice rather than keeping the box's own state.
        connect(check, &controls::TCheckBox::clicked, this, [this, box] { toggleCountry(box); });
        grid->addWidget(check, box / BoxesPerRow, box % BoxesPerRow);
        m_boxes << check;
    }
    m_frame->setMinimumWidth(controls::twips(*this, FrameWidthTwips));

    connect(m_ok, &QPushButton::clicked, this, &frmZeme::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmZeme::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel}) {
        button->setMinimumWidth(controls::twips(*this, ButtonWidthTwips));
        buttons->addWidget(button);
        buttons->addStretch();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttons);
    // A fixed size constraint sizes the dialog to its contents and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (options.pozadi)
        PaintBackground(this);
    // Texts are set only after every box exists, since NactiTexty writes the captions of the first
    // boxCount() boxes.
    NactiTexty();
    // Focus goes to the first box only when the database uses at least one.
    if (m_choice.boxCount() > 0)
        m_boxes.first()->setFocus();
}

QString frmZeme::choose(data::DatabaseKind kind, const CountryDialogOptions& options,
                        QWidget* parent)
{
    frmZeme dialog(kind, options, parent);
    // The exec result is not needed: pom already tells OK from Cancel, and Esc goes through
    // reject, so it also leaves the cancel marker.
    dialog.exec();
    return dialog.pom();
}

QColor frmZeme::captionColour(bool chosenEarlier, bool ticked)
{
    const QColor base = chosenEarlier ? QColor(255, 0, 0) : QColor(0, 0, 0);
    if (!ticked)
        return base;
    // Ticking flips the blue part: black becomes blue, red becomes magenta.
    return QColor(base.red(), base.green(), base.blue() ^ 0xFF);
}

void frmZeme::NactiTexty()
{
    // An empty caller caption falls back to text 526.
    setWindowTitle(m_callerCaption.isEmpty() ? app::txt(526) : m_callerCaption);
    m_frame->setCaption(app::txt(517));
    for (int box = 0; box < m_choice.boxCount(); ++box)
        m_boxes.at(box)->setCaption(app::countryCode(app::txt(m_countryTexts.at(box))));
    m_ok->setText(app::txt(236));
    m_cancel->setText(app::txt(333));
}

void frmZeme::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    // The base class still gets every event, including the language change after the texts are
    // reloaded.
    QDialog::changeEvent(event);
}

void frmZeme::toggleCountry(int box)
{
    if (box >= m_choice.boxCount())
        return; // the boxes this database does not use
    m_choice.toggle(box);
    controls::TCheckBox* check = m_boxes.at(box);
    check->setValue(m_choice.isTicked(box));
    check->setForeColor(captionColour(m_choice.wasChosenEarlier(box), m_choice.isTicked(box)));
}

void frmZeme::accept()
{
    // m_pom is set before QDialog::accept ends exec, so choose() reads the final text.
    m_pom = m_choice.accepted();
    QDialog::accept();
}

void frmZeme::reject()
{
    m_pom = results::CountryChoiceCancelled;
    QDialog::reject();
}

} // namespace gui
