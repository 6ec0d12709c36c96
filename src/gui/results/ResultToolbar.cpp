#include "ResultToolbar.h"

#include "app/TextTable.h"
#include "results/ToolbarState.h"
#include "shell/MainToolbarLayout.h"
#include "shell/ResultCommands.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace
{

struct ButtonLook {
    app::TextId tip;     // the tool tip's text; 0 for none
    const char* literal; // shown after the text
    QStyle::StandardPixmap icon;
};

const QHash<QString, ButtonLook>& looks()
{
    using namespace app::literals;
    static const QHash<QString, ButtonLook> table = {
        {QStringLiteral("tlbZob"), {377_txt, "", QStyle::SP_FileDialogListView}},
        {QStringLiteral("tlbZakl"), {378_txt, "", QStyle::SP_FileDialogListView}},
        {QStringLiteral("tlbNorm"), {379_txt, "", QStyle::SP_FileDialogInfoView}},
        {QStringLiteral("tlbChSloz"), {380_txt, "", QStyle::SP_FileDialogDetailedView}},
        {QStringLiteral("tlbTiskSes"), {209_txt, " (F3)", QStyle::SP_FileIcon}},
        {QStringLiteral("tlbOzVse"), {211_txt, "", QStyle::SP_DialogYesButton}},
        {QStringLiteral("tlbOdVse"), {210_txt, "", QStyle::SP_DialogNoButton}},
        {QStringLiteral("tlbSetr"), {215_txt, "", QStyle::SP_ArrowDown}},
        {QStringLiteral("tlbFil"), {214_txt, " (F6)", QStyle::SP_FileDialogContentsView}},
        {QStringLiteral("tlbVyhl"), {243_txt, " (Ctrl + F)", QStyle::SP_FileDialogStart}},
        {QStringLiteral("tlbVD"), {370_txt, " (Ctrl + D)", QStyle::SP_MediaSeekForward}},
        {QStringLiteral("tlbZaklTab"), {382_txt, "", QStyle::SP_DirHomeIcon}},
        {QStringLiteral("tlbP"), {212_txt, " (F4)", QStyle::SP_ArrowBack}},
        {QStringLiteral("tlbD"), {213_txt, " (F5) ", QStyle::SP_ArrowForward}},
        {QStringLiteral("tlbZobOzn"), {216_txt, " (F7)", QStyle::SP_DialogApplyButton}},
        {QStringLiteral("tlbDotaz"), {115_txt, " (F2)", QStyle::SP_MessageBoxInformation}},
        {QStringLiteral("tlbNajdi"), {218_txt, "", QStyle::SP_FileDialogNewFolder}},
        {QStringLiteral("tlbOprava"), {523_txt, "", QStyle::SP_BrowserReload}},
        {QStringLiteral("tlbEkvZP"), {375_txt, "", QStyle::SP_DriveNetIcon}},
        {QStringLiteral("tlbEkvChS"), {376_txt, "", QStyle::SP_DriveCDIcon}},
        {QStringLiteral("tlbMV"), {361_txt, "", QStyle::SP_ComputerIcon}},
        {QStringLiteral("tlbKon"), {217_txt, "", QStyle::SP_DialogCloseButton}},
    };
    return table;
}

bool keyHas(const QString& key, app::CommandRow::Trait trait)
{
    const app::CommandRow* row = app::resultRowOfToolbarKey(key, app::WindowKind::None);
    return row && row->has(trait);
}

} // namespace

ResultToolbar::ResultToolbar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    auto* displayMenu = new QMenu(this);
    for (const QString& key : results::ToolbarState::keys()) {
        if (key.startsWith(QLatin1String("sep"))) {
            QAction* separator = addSeparator();
            separator->setObjectName(key);
            m_actions.insert(key, separator);
            continue;
        }
        if (keyHas(key, app::CommandRow::DisplayItem)) {
            QAction* item = displayMenu->addAction(QString());
            item->setObjectName(key);
            connect(item, &QAction::triggered, this, [this, key] { emit clicked(key, false); });
            m_actions.insert(key, item);
            continue;
        }
        QAction* action = addButton(key, keyHas(key, app::CommandRow::CheckButton));
        if (key == QLatin1String("tlbZob")) {
            action->setMenu(displayMenu);
            m_display = qobject_cast<QToolButton*>(widgetForAction(action));
            if (m_display)
                m_display->setPopupMode(QToolButton::InstantPopup);
        }
    }
    retranslate();
}

QAction* ResultToolbar::addButton(const QString& key, bool checkable)
{
    QAction* action = addAction(style()->standardIcon(looks().value(key).icon), QString());
    action->setObjectName(key);
    action->setCheckable(checkable);
    if (QWidget* widget = widgetForAction(action))
        widget->setObjectName(key + QStringLiteral("Button"));
    if (key != QLatin1String("tlbZob"))
        connect(action, &QAction::triggered, this,
                [this, key](bool checked) { emit clicked(key, checked); });
    m_actions.insert(key, action);
    return action;
}

void ResultToolbar::retranslate()
{
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        const ButtonLook look =
            looks().value(it.key(), ButtonLook{app::TextId{0}, "", QStyle::SP_CustomBase});
        if (look.tip.number == 0)
            continue;
        // Plain words with the key: a caption's mnemonic mark is no part of a tip.
        const QString plain = app::withoutMnemonic(app::txt(look.tip));
        const QString key = QString::fromUtf8(look.literal).trimmed();
        it.value()->setText(plain);
        it.value()->setToolTip(key.isEmpty() ? plain : plain + QLatin1Char(' ') + key);
    }
}

void ResultToolbar::render(const results::ToolbarState& state)
{
    for (const QString& key : results::ToolbarState::keys()) {
        QAction* action = m_actions.value(key);
        if (!action)
            continue;
        const results::ButtonState& button = state[key];
        action->setVisible(button.visible);
        action->setEnabled(button.enabled);
        if (action->isCheckable())
            action->setChecked(button.down);
    }
}
