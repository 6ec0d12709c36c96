/*
 * Keeps passwords in a hash for the life of the object.
 */
#include "app/PasswordStore.h"

namespace app
{

PasswordStore::Loaded MemoryPasswordStore::load(const QString& account)
{
    const auto found = m_passwords.constFind(account);
    // A default Loaded is NotFound with an empty password.
    if (found == m_passwords.cend())
        return Loaded{};
    return Loaded{Status::Ok, *found};
}

PasswordStore::Status MemoryPasswordStore::save(const QString& account, const QString& password)
{
    // A second save of an account replaces the earlier password.
    m_passwords.insert(account, password);
    return Status::Ok;
}

PasswordStore::Status MemoryPasswordStore::remove(const QString& account)
{
    // Removing an account that is not there gives NotFound.
    return m_passwords.remove(account) > 0 ? Status::Ok : Status::NotFound;
}

} // namespace app
