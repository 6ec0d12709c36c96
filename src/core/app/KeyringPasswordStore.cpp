/*
 * Reaches the system keyring through a module loaded at most once per process. Each operation
 * passes through the private call, which maps the module's integer answer onto
 * PasswordStore::Status and records the module's explanation in m_lastError. When the module could
 * not be loaded, every operation returns Unavailable and lastError gives the reason it was not
 * loaded.
 */
#include "app/KeyringPasswordStore.h"

#include "app/KeyringModuleApi.h"

#include <QFileInfo>
#include <QLibrary>
#include <memory>

namespace app
{
namespace
{

struct Module {
    BrexKeyringCall call = nullptr;
    QString failure; // why there is no keyring, when call is null
};

// The keyring module beside the program (an installed program), else where the build made it.
Module loadModule()
{
#ifdef BREX_KEYRING_MODULE
    // /proc/self/exe names the running executable. Its canonical folder is where an installed
    // module sits.
    const QString besideProgram = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                                  QStringLiteral("/brex-keyring");
    // The QLibrary may go: the module stays loaded for the entry point.
    auto library = std::make_unique<QLibrary>(besideProgram);
    if (!library->load()) {
        // Falls back to the build path compiled in as BREX_KEYRING_MODULE. The error reported is
        // that of this second attempt.
        library->setFileName(QStringLiteral(BREX_KEYRING_MODULE));
        if (!library->load())
            return Module{nullptr, QStringLiteral("the keyring module brex-keyring.so could not "
                                                  "be loaded (%1)")
                                       .arg(library->errorString())};
    }
    // A module that loads but lacks the brexKeyringCall symbol is reported as being from another
    // version.
    auto call = reinterpret_cast<BrexKeyringCall>(library->resolve("brexKeyringCall"));
    if (!call)
        return Module{nullptr, QStringLiteral("the keyring module %1 is from another version")
                                   .arg(library->fileName())};
    return Module{call, QString()};
#else
    return Module{nullptr, QStringLiteral("built without keyring support")};
#endif
}

const Module& module()
{
    // A function-local static is initialised once, on the first call. A failed load is therefore
    // remembered and never retried.
    static const Module loaded = loadModule();
    return loaded;
}

// Answers 0 and 1 map directly. BrexKeyringUnavailable and any unknown value become Unavailable.
PasswordStore::Status statusOf(int answer)
{
    switch (answer) {
    case BrexKeyringOk:
        return PasswordStore::Status::Ok;
    case BrexKeyringNotFound:
        return PasswordStore::Status::NotFound;
    default:
        return PasswordStore::Status::Unavailable;
    }
}

} // namespace

KeyringPasswordStore::KeyringPasswordStore(const QString& service, int timeoutMilliseconds)
    : m_service(service), m_timeoutMilliseconds(timeoutMilliseconds)
{
}

PasswordStore::Status KeyringPasswordStore::call(int operation, const QString& account,
                                                 QString& password)
{
    const Module& keyring = module();
    if (!keyring.call) {
        m_lastError = keyring.failure;
        return Status::Unavailable;
    }
    // Cleared before each call, so lastError never carries the text of an earlier call that
    // succeeded.
    m_lastError.clear();
    return statusOf(keyring.call(operation, &m_service, &account, &password, m_timeoutMilliseconds,
                                 &m_lastError));
}

PasswordStore::Loaded KeyringPasswordStore::load(const QString& account)
{
    QString password;
    const Status status = call(BrexKeyringRead, account, password);
    // A password comes back only with Ok. NotFound and Unavailable give an empty one.
    return Loaded{status, status == Status::Ok ? password : QString()};
}

PasswordStore::Status KeyringPasswordStore::save(const QString& account, const QString& password)
{
    // Copied because call takes a non-const reference, through which a read fills in the password.
    QString text = password;
    return call(BrexKeyringWrite, account, text);
}

PasswordStore::Status KeyringPasswordStore::remove(const QString& account)
{
    // Delete uses no password, but call still needs a string to point at.
    QString unused;
    return call(BrexKeyringDelete, account, unused);
}

} // namespace app
