#include "app/KeyringPasswordStore.h"

#ifdef BREX_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#endif

namespace app
{

KeyringPasswordStore::KeyringPasswordStore(const QString& service, int timeoutMilliseconds)
    : m_service(service), m_timeoutMilliseconds(timeoutMilliseconds)
{
}

#ifdef BREX_HAVE_KEYCHAIN

namespace
{

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString password;
};

// The jobs deliver their answer through the event loop, which needs the application object.
bool canRunJobs(QString& why)
{
    if (QCoreApplication::instance())
        return true;
    why = QStringLiteral("no application object to receive the keyring's answer");
    return false;
}

// Runs one keyring job to its end or to the time-out. A job that times out is left to finish
// and delete itself; its answer is no longer wanted.
JobOutcome runJob(QKeychain::Job* job, const QString& account, int timeoutMilliseconds)
{
    JobOutcome outcome;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        outcome.finished = true;
        outcome.error = done->error();
        outcome.errorText = done->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome.password = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    job->setKey(account);
    // Never a plain-text file when the keyring is missing.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->start();
    if (!outcome.finished)
        loop.exec();
    if (!outcome.finished)
        outcome.errorText = QStringLiteral("the keyring did not answer in time");
    return outcome;
}

PasswordStore::Status statusOf(const JobOutcome& outcome)
{
    if (!outcome.finished)
        return PasswordStore::Status::Unavailable;
    switch (outcome.error) {
    case QKeychain::NoError:
        return PasswordStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return PasswordStore::Status::NotFound;
    default:
        return PasswordStore::Status::Unavailable;
    }
}

} // namespace

PasswordStore::Loaded KeyringPasswordStore::load(const QString& account)
{
    if (!canRunJobs(m_lastError))
        return Loaded{Status::Unavailable, QString()};
    const JobOutcome outcome =
        runJob(new QKeychain::ReadPasswordJob(m_service), account, m_timeoutMilliseconds);
    m_lastError = outcome.errorText;
    const Status status = statusOf(outcome);
    return Loaded{status, status == Status::Ok ? outcome.password : QString()};
}

PasswordStore::Status KeyringPasswordStore::save(const QString& account, const QString& password)
{
    if (!canRunJobs(m_lastError))
        return Status::Unavailable;
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(password);
    const JobOutcome outcome = runJob(job, account, m_timeoutMilliseconds);
    m_lastError = outcome.errorText;
    return statusOf(outcome);
}

PasswordStore::Status KeyringPasswordStore::remove(const QString& account)
{
    if (!canRunJobs(m_lastError))
        return Status::Unavailable;
    const JobOutcome outcome =
        runJob(new QKeychain::DeletePasswordJob(m_service), account, m_timeoutMilliseconds);
    m_lastError = outcome.errorText;
    return statusOf(outcome);
}

#else

// Built without the keyring library: passwords are not kept at all.

PasswordStore::Loaded KeyringPasswordStore::load(const QString&)
{
    m_lastError = QStringLiteral("built without keyring support");
    return Loaded{Status::Unavailable, QString()};
}

PasswordStore::Status KeyringPasswordStore::save(const QString&, const QString&)
{
    m_lastError = QStringLiteral("built without keyring support");
    return Status::Unavailable;
}

PasswordStore::Status KeyringPasswordStore::remove(const QString&)
{
    m_lastError = QStringLiteral("built without keyring support");
    return Status::Unavailable;
}

#endif

} // namespace app
