/*
 * Maps the program's language code to a Qt locale suffix and loads Qt's qtbase translation for it
 * from Qt's translations folder.
 */
#include "QtDialogLanguage.h"

#include "app/TextTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{

QString qtLanguageName(int jazyk)
{
    switch (jazyk) {
    case app::lang::Czech:
        return QStringLiteral("cs");
    case app::lang::Slovak:
        return QStringLiteral("sk");
    case app::lang::German:
        return QStringLiteral("de");
    default:
        return QString();
    }
}

} // namespace

bool translateQtDialogs(int jazyk)
{
    // One translator for the whole run, exchanged with the language.
    static QTranslator* translator = new QTranslator(QCoreApplication::instance());
    // Removed first, so a language needing no translation goes back to untranslated dialogs.
    QCoreApplication::removeTranslator(translator);
    const QString name = qtLanguageName(jazyk);
    if (name.isEmpty())
        return true;
    // On a failed load the translator stays removed, and Qt's dialogs are left untranslated.
    if (!translator->load(QStringLiteral("qtbase_") + name,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(translator);
}
