#pragma once

#include "app/PasswordStore.h"

namespace app
{

// Passwords in the system keyring (Secret Service, KWallet), reached through the keyring module
// loaded by the first call. Each call waits for the keyring's answer for at most the time-out;
// without a keyring, a running event dispatcher or the keyring module, every call reports
// Unavailable and nothing is kept anywhere else.
class KeyringPasswordStore : public PasswordStore
{
public:
    explicit KeyringPasswordStore(const QString& service = QStringLiteral("BREX 32"),
                                  int timeoutMilliseconds = 5000);

    Loaded load(const QString& account) override;
    Status save(const QString& account, const QString& password) override;
    Status remove(const QString& account) override;

    // The keyring's explanation of the last call that did not succeed.
    QString lastError() const { return m_lastError; }

private:
    Status call(int operation, const QString& account, QString& password);

    QString m_service;
    int m_timeoutMilliseconds;
    QString m_lastError;
};

} // namespace app
