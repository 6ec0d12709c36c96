// The keyring module: the system keyring (Secret Service, KWallet) through the keyring library,
// behind the plain C entry point of app/KeyringModuleApi.h.
#include "app/KeyringModuleApi.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <type_traits>

namespace
{

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString password;
};

QKeychain::Job* makeJob(int operation, const QString& service, const QString& password)
{
    switch (operation) {
    case BrexKeyringRead:
        return new QKeychain::ReadPasswordJob(service);
    case BrexKeyringWrite: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(password);
        return job;
    }
    case BrexKeyringDelete:
        return new QKeychain::DeletePasswordJob(service);
    default:
        return nullptr;
    }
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

int answerOf(const JobOutcome& outcome)
{
    if (!outcome.finished)
        return BrexKeyringUnavailable;
    switch (outcome.error) {
    case QKeychain::NoError:
        return BrexKeyringOk;
    case QKeychain::EntryNotFound:
        return BrexKeyringNotFound;
    default:
        return BrexKeyringUnavailable;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
brexKeyringCall(int operation, const QString* service, const QString* account, QString* password,
                int timeoutMilliseconds, QString* error)
{
    // The jobs deliver their answer through the event loop, which needs the application object.
    if (!QCoreApplication::instance()) {
        *error = QStringLiteral("no application object to receive the keyring's answer");
        return BrexKeyringUnavailable;
    }
    QKeychain::Job* job = makeJob(operation, *service, *password);
    if (!job) {
        *error = QStringLiteral("unknown keyring operation");
        return BrexKeyringUnavailable;
    }
    const JobOutcome outcome = runJob(job, *account, timeoutMilliseconds);
    *error = outcome.errorText;
    if (operation == BrexKeyringRead)
        *password = outcome.password;
    return answerOf(outcome);
}

// Checked by the program against the entry point's type.
static_assert(std::is_same_v<decltype(&brexKeyringCall), BrexKeyringCall>);
