/*
 * switchLanguage ignores any offset that is not a language. Otherwise it stores the offset, makes
 * it current, and sends each live widget a LanguageChange before the singleton notifies
 * non-widgets.
 */
#include "LanguageSwitch.h"

#include "QtDialogLanguage.h"

#include "app/Settings.h"
#include "app/TextTable.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

LanguageNotifier& LanguageNotifier::instance()
{
    // Created on first use, it is the only notifier for the program's lifetime.
    static LanguageNotifier notifier;
    return notifier;
}

void switchLanguage(int jazyk, app::Settings& settings)
{
    if (!app::isLanguageOffset(jazyk))
        return;
    settings.setValue(app::SettingKey::Language, QString::number(jazyk));
    // sync writes the setting out at once.
    settings.sync();
    app::setCurrentLanguage(jazyk);
    translateQtDialogs(jazyk);
    // A window may close itself while re-captioning; the others still get the event.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* widget : QApplication::allWidgets())
        widgets << widget;
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(widget, &change);
        }
    }
    emit LanguageNotifier::instance().languageChanged(jazyk);
}
