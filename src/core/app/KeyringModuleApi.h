#pragma once

// What the keyring module offers the program: one plain C entry point, looked up by name. The
// module alone links the keyring library, so that D-Bus and the libraries behind it are loaded
// only when a password is kept or read.
class QString;

extern "C" {
enum BrexKeyringOperation { BrexKeyringRead = 0, BrexKeyringWrite = 1, BrexKeyringDelete = 2 };
enum BrexKeyringAnswer { BrexKeyringOk = 0, BrexKeyringNotFound = 1, BrexKeyringUnavailable = 2 };

// Runs one operation on the entry `account` of `service`, waiting for the keyring's answer for
// at most timeoutMilliseconds. Write takes *password; Read fills it. *error receives the
// keyring's explanation when the answer is not Ok.
using BrexKeyringCall = int (*)(int operation, const QString* service, const QString* account,
                                QString* password, int timeoutMilliseconds, QString* error);
}
