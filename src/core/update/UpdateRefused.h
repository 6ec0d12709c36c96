#pragma once

#include "app/TextTable.h"

#include <QString>
#include <stdexcept>

namespace update
{

// Why an update package was not applied. Every reason is found before the database changes,
// except a failure of the database itself, which rolls the whole update back.
enum class Refusal {
    Descriptor,       // the descriptor is not five valid fields
    OtherDatabase,    // the descriptor is for the other database kind
    AlreadyPerformed, // the month of the package was already applied
    PartsIncomplete,  // a part is missing or its size differs
    Digest,           // a part differs from the digest the package was signed with
    Unsigned,         // the package carries no signature
    NoTrustedKey,     // no maker's key is set to check the signature with
    Signature,        // the signature does not verify against the key
    ArchiveEntry,     // an entry that is not one of the package's own regular files
    Archive,          // the archive cannot be read
    Statement,        // a statement of a form the packages do not use
    DataFile,         // a data file does not match its table
    Unscramble,       // a statement file does not decode
    NewerProgram,     // the package needs a newer program
    MissingTables,    // the package lacks data tables the program reads, or their rows
    OlderPackage,     // the package is older than the newest one applied
    OthersConnected,  // another program works with the database
    Cancelled,        // the user stopped the update
    Download,         // a file could not be fetched
    DownloadTimeout,  // the server did not answer in time
    Database,         // the database failed while loading; everything was rolled back
};

// A short fixed word for the reason ("digest", "signature"), for scripts and logs.
QString refusalName(Refusal reason);

class UpdateRefused : public std::runtime_error
{
public:
    explicit UpdateRefused(Refusal reason, const QString& detail = QString());

    Refusal reason() const { return m_reason; }
    QString detail() const { return m_detail; }
    // The text of the message box, in the current language.
    app::TextId text() const;
    // The text followed by the detail.
    QString message() const;
    // The message with the outcome the user needs most: every refusal comes before the database
    // changes or after its rollback, so the data are as they were.
    QString userMessage() const;

private:
    Refusal m_reason;
    QString m_detail;
};

} // namespace update
