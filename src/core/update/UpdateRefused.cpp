/*
 * Turns a refusal into the texts shown for it: a text id per reason for the message box, a fixed
 * word per reason for scripts and logs, and messages built from the text and the free detail. The
 * detail is also the runtime_error's what() string, so code that catches only the standard
 * exception still sees it. message() is built on text(), and userMessage() on message().
 */
#include "update/UpdateRefused.h"

#include <iterator>

namespace update
{

using namespace app::literals;

// The detail is converted to std::string for what(), and is also kept as a QString so that
// message() can append it unchanged.
UpdateRefused::UpdateRefused(Refusal reason, const QString& detail)
    : std::runtime_error(detail.toStdString()), m_reason(reason), m_detail(detail)
{
}

app::TextId UpdateRefused::text() const
{
    // Some reasons share one text: Descriptor and OtherDatabase both give the same id.
    switch (m_reason) {
    case Refusal::Descriptor:
    case Refusal::OtherDatabase:
        return 641_txt;
    case Refusal::AlreadyPerformed:
        return 628_txt;
    case Refusal::PartsIncomplete:
        return 642_txt;
    case Refusal::Digest:
        return 2800_txt;
    case Refusal::Unsigned:
        return 2801_txt;
    case Refusal::NoTrustedKey:
        return 2961_txt;
    case Refusal::Signature:
        return 2802_txt;
    case Refusal::ArchiveEntry:
        return 2803_txt;
    case Refusal::Archive:
        return 2804_txt;
    case Refusal::Statement:
        return 2805_txt;
    case Refusal::DataFile:
        return 2806_txt;
    case Refusal::Unscramble:
        return 2807_txt;
    case Refusal::NewerProgram:
        return 2808_txt;
    case Refusal::MissingTables:
        return 2963_txt;
    case Refusal::OlderPackage:
        return 2962_txt;
    case Refusal::OthersConnected:
        return 630_txt;
    case Refusal::Cancelled:
        return 2809_txt;
    case Refusal::Download:
        return 2810_txt;
    case Refusal::DownloadTimeout:
        return 638_txt;
    case Refusal::Database:
        return 627_txt;
    }
    // Reached only for a value outside the listed reasons, which gets the Database text.
    return 627_txt;
}

QString refusalName(Refusal reason)
{
    // The enum value is used as the index, so the names must keep the order of the Refusal
    // enumerators.
    static const char* const names[] = {
        "descriptor",       "other-database", "already-performed", "parts-incomplete",
        "digest",           "unsigned",       "no-trusted-key",    "signature",
        "archive-entry",    "archive",        "statement",         "data-file",
        "unscramble",       "newer-program",  "missing-tables",    "older-package",
        "others-connected", "cancelled",      "download",          "download-timeout",
        "database",
    };
    // Checks only the count: a reason added without a name, or a name without a reason, stops the
    // build, but a swapped order does not.
    static_assert(std::size(names) == static_cast<size_t>(Refusal::Database) + 1);
    return QLatin1String(names[static_cast<size_t>(reason)]);
}

QString UpdateRefused::message() const
{
    const QString text = app::txt(this->text());
    // An empty detail leaves the text alone; otherwise a single space joins the two.
    return m_detail.isEmpty() ? text : text + QLatin1Char(' ') + m_detail;
}

QString UpdateRefused::userMessage() const
{
    // The cancel's own text says so already.
    if (m_reason == Refusal::Cancelled)
        return message();
    // The newline puts the closing text on its own line of the message box.
    return message() + QLatin1Char('\n') + app::txt(2960_txt);
}

} // namespace update
