/*
 * Builds a result window's toolbar from the ordered keys of results::ToolbarState. Keys starting
 * with "sep" become separators, keys whose command row has the DisplayItem trait become entries of
 * a drop-down menu hung on the tlbZob button, and every other key becomes a button, checkable when
 * its row has CheckButton. Every action is filed in m_actions under its key, so retranslate can
 * give it text and a tool tip from the looks table, and render can apply each key's visible,
 * enabled and down state. Clicks leave as clicked(key, checked); display items report false, and
 * tlbZob only opens its menu.
 */
#include "ResultToolbar.h"

#include "app/TextTable.h"
#include "results/ToolbarState.h"
#include "shell/MainToolbarLayout.h"
#include "shell/ResultCommands.h"
#include "widgets/ShellIcons.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace
{

// How a button looks: the text used for its caption and tip, a key hint added to the tip, and the
// icon name handed to shellIcon.
struct ButtonLook {
    app::TextId tip;     // the tool tip's text; 0 for none
    const char* literal; // shown after the text
    const char* icon;    // the drawing; the hand-overs share the main toolbar's pictures
};

// Built on the first call and shared after that; a key missing from the table gets a
// value-initialised ButtonLook from value().
const QHash<QString, ButtonLook>& looks()
{
    using namespace app::literals;
    static const QHash<QString, ButtonLook> table = {
        {QStringLiteral("tlbZob"), {377_txt, "", "tlbZob"}},
        {QStringLiteral("tlbZakl"), {378_txt, "", ""}},
        {QStringLiteral("tlbNorm"), {379_txt, "", ""}},
        {QStringLiteral("tlbChSloz"), {380_txt, "", ""}},
        {QStringLiteral("tlbTiskSes"), {209_txt, " (F3)", "tlbTiskSes"}},
        {QStringLiteral("tlbOzVse"), {211_txt, "", "tlbOzVse"}},
        {QStringLiteral("tlbOdVse"), {210_txt, "", "tlbOdVse"}},
        {QStringLiteral("tlbSetr"), {215_txt, "", "tlbSetr"}},
        {QStringLiteral("tlbFil"), {214_txt, " (F6)", "tlbFil"}},
        {QStringLiteral("tlbVyhl"), {243_txt, " (Ctrl + F)", "tlbVyhl"}},
        {QStringLiteral("tlbVD"), {370_txt, " (Ctrl + D)", "tlbVD"}},
        {QStringLiteral("tlbZaklTab"), {382_txt, "", "tlbZaklTab"}},
        {QStringLiteral("tlbP"), {212_txt, " (F4)", "tlbP"}},
        {QStringLiteral("tlbD"), {213_txt, " (F5) ", "tlbD"}},
        {QStringLiteral("tlbZobOzn"), {216_txt, " (F7)", "tlbZobOzn"}},
        {QStringLiteral("tlbDotaz"), {115_txt, " (F2)", "tlbDotaz"}},
        {QStringLiteral("tlbNajdi"), {218_txt, "", "tlbNajdi"}},
        {QStringLiteral("tlbOprava"), {523_txt, "", "tlbOprava"}},
        {QStringLiteral("tlbEkvZP"), {375_txt, "", "tlbEkvZnakyPod"}},
        {QStringLiteral("tlbEkvChS"), {376_txt, "", "tlbEkvChemSloz"}},
        {QStringLiteral("tlbMV"), {361_txt, "", "tlbHledatMechVlastnosti"}},
        {QStringLiteral("tlbKon"), {217_txt, "", "tlbKon"}},
    };
    return table;
}

// Looks the row up with WindowKind::None, so the trait belongs to the key itself and not to any
// one window kind; a key without a row has no trait.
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
    // One menu for all display items: it is filled wherever those keys fall in the order and is
    // attached once the loop reaches tlbZob.
    auto* displayMenu = new QMenu(this);
    for (const QString& key : results::ToolbarState::keys()) {
        // Separators are kept in m_actions too, so render can hide or show them like buttons.
        if (key.startsWith(QLatin1String("sep"))) {
            QAction* separator = addSeparator();
            separator->setObjectName(key);
            m_actions.insert(key, separator);
            continue;
        }
        // Display items go into the drop-down and not onto the bar; their clicks always carry
        // checked as false.
        if (keyHas(key, app::CommandRow::DisplayItem)) {
            QAction* item = displayMenu->addAction(QString());
            item->setObjectName(key);
            connect(item, &QAction::triggered, this, [this, key] { emit clicked(key, false); });
            m_actions.insert(key, item);
            continue;
        }
        QAction* action = addButton(key, keyHas(key, app::CommandRow::CheckButton));
        // Because the menu is attached and the popup is instant, a press opens the list at once;
        // addButton left triggered unconnected for this key, so it emits nothing of its own.
        if (key == QLatin1String("tlbZob")) {
            action->setMenu(displayMenu);
            m_display = qobject_cast<QToolButton*>(widgetForAction(action));
            if (m_display)
                m_display->setPopupMode(QToolButton::InstantPopup);
        }
    }
    retranslate();
}

// The icon comes from looks(); the text stays empty until retranslate fills it in.
QAction* ResultToolbar::addButton(const QString& key, bool checkable)
{
    QAction* action = addAction(shellIcon(QString::fromLatin1(looks().value(key).icon)), QString());
    action->setObjectName(key);
    action->setCheckable(checkable);
    // The tool button the bar made gets the key plus "Button" as its name, e.g. "tlbFilButton".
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
        // Keys without a tip number, including separators and keys absent from looks(), keep their
        // current text.
        const ButtonLook look = looks().value(it.key(), ButtonLook{app::TextId{0}, "", ""});
        if (look.tip.number == 0)
            continue;
        // Plain words with the key: a caption's mnemonic mark is no part of a tip.
        const QString plain = app::withoutMnemonic(app::txt(look.tip));
        // The hint is trimmed: for tlbD, " (F5) " becomes "(F5)", so the tip is the plain text,
        // one space, then "(F5)"; with no hint the tip is just the text.
        const QString key = QString::fromUtf8(look.literal).trimmed();
        it.value()->setText(plain);
        it.value()->setToolTip(key.isEmpty() ? plain : plain + QLatin1Char(' ') + key);
    }
}

void ResultToolbar::render(const results::ToolbarState& state)
{
    // Runs over the state's keys, not m_actions; keys that have no action are skipped, and only
    // checkable actions take the down flag.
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
