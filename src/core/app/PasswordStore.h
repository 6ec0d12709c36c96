#pragma once

#include <QHash>
#include <QString>

// Where passwords are kept: never in the settings file in a readable form.
namespace app
{

class PasswordStore
{
public:
    enum class Status {
        Ok,
        NotFound,
        // No keyring on this computer (or it did not answer in time): nothing was stored.
        Unavailable,
    };
    struct Loaded {
        Status status = Status::NotFound;
        QString password;
    };

    virtual ~PasswordStore() = default;
    virtual Loaded load(const QString& account) = 0;
    virtual Status save(const QString& account, const QString& password) = 0;
    virtual Status remove(const QString& account) = 0;

    // True the first time a password the user wanted kept could not be, for want of a
    // keyring: they are told once, when it happens, and not again at every later save.
    bool firstRefusal(Status saved, const QString& password)
    {
        if (saved != Status::Unavailable || password.isEmpty() || m_refusalTold)
            return false;
        m_refusalTold = true;
        return true;
    }

private:
    bool m_refusalTold = false;
};

// Keeps passwords for the life of the object; for tests, or when nothing may be stored.
class MemoryPasswordStore : public PasswordStore
{
public:
    Loaded load(const QString& account) override;
    Status save(const QString& account, const QString& password) override;
    Status remove(const QString& account) override;

private:
    QHash<QString, QString> m_passwords;
};

} // namespace app
