/*
 * Builds the toolbar buttons from mainToolbarButtons in table order, each emitting its key through
 * clicked, then places the bold country list between two expanding spacers so it sits in the
 * middle of the bar. keys() reads the button table once and keeps that order for later callers.
 * retranslate sets each button's tool tip and status tip, and the country list is shown or hidden
 * through the action that stands for it on the bar.
 */
#include "MainToolbar.h"

#include "shell/MainToolbarLayout.h"
#include "widgets/ShellIcons.h"

#include <QAction>
#include <QComboBox>
#include <QSizePolicy>
#include <QToolBar>

namespace
{

QWidget* spacer(QWidget* parent)
{
    auto* space = new QWidget(parent);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return space;
}

} // namespace

const QStringList& MainToolbar::keys()
{
    // A function-local static: the key list is built on the first call and the same list is
    // returned afterwards.
    static const QStringList keys = [] {
        QStringList list;
        for (const app::ToolbarButton& button : app::mainToolbarButtons())
            list << button.key;
        return list;
    }();
    return keys;
}

MainToolbar::MainToolbar(QToolBar* bar) : QObject(bar), m_bar(bar), m_countries(new QComboBox(bar))
{
    m_bar->setObjectName(QStringLiteral("Toolbar1"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setIconSize(QSize(24, 24));
    // Buttons are kept by key, so a repeated key would leave only the last action reachable
    // through button().
    for (const QString& key : keys()) {
        // The buttons carry pictures only; what they do is in their tips.
        QAction* action = m_bar->addAction(shellIcon(key), QString());
        action->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { emit clicked(key); });
        m_buttons.insert(key, action);
    }

    m_countries->setObjectName(QStringLiteral("cmbZeme"));
    m_countries->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QFont bold = m_countries->font();
    bold.setBold(true);
    m_countries->setFont(bold);
    m_bar->addWidget(spacer(m_bar));
    // addWidget returns the action that stands for the widget; setVisible on that action shows or
    // hides the list.
    m_countryPlace = m_bar->addWidget(m_countries);
    m_bar->addWidget(spacer(m_bar));
    retranslate();
}

void MainToolbar::retranslate()
{
    for (const app::ToolbarButton& button : app::mainToolbarButtons()) {
        // Both loops go over the same table, so every button found here has an action.
        QAction* action = m_buttons.value(button.key);
        action->setToolTip(app::toolTipOf(button));
        action->setStatusTip(app::statusTipOf(button));
    }
}

void MainToolbar::setCountryListVisible(bool visible)
{
    m_countryPlace->setVisible(visible);
}

bool MainToolbar::isCountryListVisible() const
{
    return m_countryPlace->isVisible();
}
