#pragma once

#include <QString>

namespace app
{

// Every value of the per-user settings store. The table in SettingKey.cpp gives each its
// application, section, key name and default, and checks when compiling that no key lacks one.
enum class SettingKey {
    // "BREX 32" / "Options"
    Language,
    Join,
    Picture,
    Position,
    Run,
    Prg,
    // "BREX 32" / "User"
    Server,
    UID,
    Pass,
    Aktual,
    AktualMesic,
    AktualRok,
    // The password that logs in with the account's empty password.
    SpecialPassword,
    // "BREX 32" / "FTPConnect"
    ProxyAdres,
    ProxyPort,
    ProxyUser,
    ProxyPass,
    NormalOrFTP,
    Authentification,
    // "PelZak": the maker's update servers and the FTP account on them.
    FtpUser,
    FtpPassword,
    FtpServer,
    FtpFolder,
    HttpServer,
    HttpFolder,
    HttpProbeFile,
    // "BREX 32" / "Update": the public key (Ed25519, base64) that signs the update packages;
    // empty takes packages without a signature.
    UpdatePublicKey,
    // "BREX 32" / "GridShare": the thousandths of the height the grid of a window kind keeps
    // above its detail pane, where the user last moved the split; empty: the pane's own height.
    GradeTableGridShare,
    FoundStandardsGridShare,
    EquivalentsGridShare,
    AnalysisCheckGridShare,
};

// Where a default comes from: most are fixed texts, the server is this computer.
enum class DefaultSource { Fixed, ComputerName };

struct SettingDefinition {
    SettingKey key;
    const char* application;
    const char* section;
    const char* name;
    DefaultSource defaultSource;
    const char* fixedDefault;
};

const SettingDefinition& definitionOf(SettingKey key);

// The application name of the program's own settings.
inline constexpr const char* ProgramSettingsApplication = "BREX 32";

} // namespace app
