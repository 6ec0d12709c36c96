#pragma once

#include <QObject>

namespace app
{
class Settings;
}

// Announces a change of the program's language. Every open window follows: each widget gets a
// QEvent::LanguageChange (handle it in changeEvent and caption yourself again with txt()), and
// languageChanged is emitted for objects that are not widgets.
class LanguageNotifier : public QObject
{
    Q_OBJECT
public:
    static LanguageNotifier& instance();

signals:
    void languageChanged(int jazyk);

private:
    LanguageNotifier() = default;
};

// Puts the program into the language of the offset (0, 3000, 6000, 9000): keeps it in the
// setting "Language", makes it the text table's language and tells every window. Any other
// offset changes nothing. The settings dialog calls this too.
void switchLanguage(int jazyk, app::Settings& settings);
