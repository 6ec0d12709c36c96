/*
 * Builds the modal About dialog: the title, the version, the database kind and the data folder
 * with standard icons, and a demo note, in a layout of fixed size. Every text comes from
 * AboutInfo::gather. NactiTexty calls it anew at construction and on each language change, so rows
 * can appear or disappear. The position is restored from the settings when the dialog is built and
 * stored in done(), through which accept and reject both pass.
 */
#include "app/AboutDialog.h"

#include "app/AboutInfo.h"
#include "app/Settings.h"
#include "app/SettingsDialogValues.h"
#include "app/TextTable.h"
#include "controls/DialogPosition.h"
#include "controls/Twips.h"
#include "widgets/Background.h"
#include "widgets/FormPosition.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace gui
{

namespace
{

// Sizes are given in twips and converted to pixels for this widget by controls::twips.
constexpr int TextWidthTwips = 6000;
constexpr int IconTwips = 240;
constexpr int ButtonWidthTwips = 1400;

QLabel* namedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// The pictures stand for "database" and "folder" in every language.
QLabel* iconLabel(const QString& name, QStyle::StandardPixmap picture, QWidget* parent)
{
    QLabel* label = namedLabel(name, parent);
    // The icon is square, IconTwips on each side after conversion, and it is drawn from the
    // style's standard pixmaps.
    const int side = controls::twips(*parent, IconTwips);
    label->setPixmap(parent->style()->standardIcon(picture).pixmap(side, side));
    label->setAlignment(Qt::AlignTop);
    return label;
}

} // namespace

AboutDialog::AboutDialog(db::Connection* connection, const QString& database,
                         const QString& dataFolder, app::Settings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_connection(connection), m_database(database), m_dataFolder(dataFolder),
      m_settings(settings), m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmOAplikaci"));
    setModal(true);

    m_title = namedLabel(QStringLiteral("lblTitle"), this);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    // The title is in bold, at 1.6 times the label's default point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    m_title->setFont(titleFont);
    m_version = namedLabel(QStringLiteral("lblVersion"), this);
    m_databaseIcon = iconLabel(QStringLiteral("imgDatabase"), QStyle::SP_DriveHDIcon, this);
    m_databaseKind = namedLabel(QStringLiteral("lblDatabase"), this);
    m_folderIcon = iconLabel(QStringLiteral("imgDataFolder"), QStyle::SP_DirIcon, this);
    m_folder = namedLabel(QStringLiteral("lblDataFolder"), this);
    // The folder path can be selected and copied with the mouse. Word wrap keeps a long path
    // within the fixed width.
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folder->setWordWrap(true);
    m_demoNote = namedLabel(QStringLiteral("lblDemoNote"), this);
    m_demoNote->setWordWrap(true);
    m_demoNote->setFrameShape(QFrame::StyledPanel);
    m_demoNote->setMargin(controls::twips(*this, 90));
    // All text labels share one fixed width, so they wrap alike. The icon labels keep their own
    // size.
    for (QLabel* label : {m_title, m_version, m_databaseKind, m_folder, m_demoNote})
        label->setFixedWidth(controls::twips(*this, TextWidthTwips));

    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_ok->setMinimumWidth(controls::twips(*this, ButtonWidthTwips));
    connect(m_ok, &QPushButton::clicked, this, &AboutDialog::accept);

    auto* facts = new QGridLayout;
    facts->addWidget(m_title, 0, 1);
    facts->addWidget(m_version, 1, 1);
    facts->addWidget(m_databaseIcon, 2, 0);
    facts->addWidget(m_databaseKind, 2, 1);
    facts->addWidget(m_folderIcon, 3, 0);
    facts->addWidget(m_folder, 3, 1);
    facts->addWidget(m_demoNote, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(facts);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog exactly the size of its layout, so it grows or shrinks as rows
    // are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    NactiTexty();
    // The background is painted only when the Picture setting is true.
    if (app::settingIsTrue(m_settings.value(app::SettingKey::Picture)))
        PaintBackground(this);
    controls::restoreDialogPosition(*this, m_settings);
}

void AboutDialog::NactiTexty()
{
    // The facts are gathered on every call, so a language change refreshes them as well as the
    // fixed texts.
    const app::AboutInfo info = app::AboutInfo::gather(m_connection, m_database, m_dataFolder);
    setWindowTitle(app::txt(183));
    m_title->setText(info.programTitle);
    m_version->setText(app::txt(120) + QLatin1Char(' ') + info.version);
    m_databaseKind->setText(info.databaseKind);
    // Without a database kind, both its icon and its label are hidden. The demo note is likewise
    // hidden when it is empty.
    m_databaseIcon->setVisible(!info.databaseKind.isEmpty());
    m_databaseKind->setVisible(!info.databaseKind.isEmpty());
    m_folder->setText(info.dataFolder);
    m_demoNote->setText(info.demoNote);
    m_demoNote->setVisible(!info.demoNote.isEmpty());
    m_ok->setText(app::txt(236));
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    QDialog::changeEvent(event);
}

void AboutDialog::done(int result)
{
    // The position is stored before QDialog::done closes the dialog. OK, the close button and
    // Escape all end here through accept or reject.
    storeFormPosition(this, m_settings);
    QDialog::done(result);
}

} // namespace gui
