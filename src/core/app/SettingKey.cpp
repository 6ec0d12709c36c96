#include "app/SettingKey.h"

#include <array>
#include <cstddef>

namespace app
{

namespace
{

constexpr const char* Brex = ProgramSettingsApplication;
// The maker's application: nothing in the program writes it, its values are read with these
// defaults unless an administrator sets them.
constexpr const char* Maker = "PelZak";

using D = DefaultSource;

// clang-format off
constexpr std::array Definitions{
    SettingDefinition{SettingKey::Language,         Brex,  "Options",     "Language",         D::Fixed, "0"},
    SettingDefinition{SettingKey::Join,             Brex,  "Options",     "Join",             D::Fixed, "0"},
    SettingDefinition{SettingKey::Picture,          Brex,  "Options",     "Picture",          D::Fixed, "0"},
    SettingDefinition{SettingKey::Position,         Brex,  "Options",     "Position",         D::Fixed, "0"},
    SettingDefinition{SettingKey::Run,              Brex,  "Options",     "Run",              D::Fixed, "0"},
    SettingDefinition{SettingKey::Prg,              Brex,  "Options",     "Prg",              D::Fixed, ""},
    SettingDefinition{SettingKey::Server,           Brex,  "User",        "Server",           D::ComputerName, ""},
    SettingDefinition{SettingKey::UID,              Brex,  "User",        "UID",              D::Fixed, "sa"},
    SettingDefinition{SettingKey::Pass,             Brex,  "User",        "Pass",             D::Fixed, ""},
    SettingDefinition{SettingKey::Aktual,           Brex,  "User",        "Aktual",           D::Fixed, ""},
    SettingDefinition{SettingKey::AktualMesic,      Brex,  "User",        "AktualMesic",      D::Fixed, ""},
    SettingDefinition{SettingKey::AktualRok,        Brex,  "User",        "AktualRok",        D::Fixed, ""},
    SettingDefinition{SettingKey::SpecialPassword,  Brex,  "User",        "SpecialPassword",  D::Fixed, "lune4826"},
    SettingDefinition{SettingKey::ProxyAdres,       Brex,  "FTPConnect",  "ProxyAdres",       D::Fixed, ""},
    SettingDefinition{SettingKey::ProxyPort,        Brex,  "FTPConnect",  "ProxyPort",        D::Fixed, ""},
    SettingDefinition{SettingKey::ProxyUser,        Brex,  "FTPConnect",  "ProxyUser",        D::Fixed, ""},
    SettingDefinition{SettingKey::ProxyPass,        Brex,  "FTPConnect",  "ProxyPass",        D::Fixed, ""},
    SettingDefinition{SettingKey::NormalOrFTP,      Brex,  "FTPConnect",  "NormalOrFTP",      D::Fixed, "False"},
    SettingDefinition{SettingKey::Authentification, Brex,  "FTPConnect",  "Authentification", D::Fixed, ""},
    SettingDefinition{SettingKey::FtpUser,          Maker, "FTPConnect",  "User",             D::Fixed, "quelmarsit"},
    SettingDefinition{SettingKey::FtpPassword,      Maker, "FTPConnect",  "Password",         D::Fixed, "Hb4kWz71QcPe_"},
    // The maker's host names are not known to the program: empty until configured, and an
    // update over the Internet reports that it cannot connect.
    SettingDefinition{SettingKey::FtpServer,        Maker, "FTPConnect",  "Server",           D::Fixed, ""},
    SettingDefinition{SettingKey::FtpFolder,        Maker, "FTPConnect",  "Folder",           D::Fixed, "/quelmarsit_do/download/brex32/aktual/"},
    SettingDefinition{SettingKey::HttpServer,       Maker, "HTTPConnect", "Server",           D::Fixed, ""},
    SettingDefinition{SettingKey::HttpFolder,       Maker, "HTTPConnect", "Folder",           D::Fixed, "/download/brex32/aktual/"},
    SettingDefinition{SettingKey::HttpProbeFile,    Maker, "HTTPConnect", "ProbeFile",        D::Fixed, "/NEMAZAT.TXT"},
    // The project's release key.
    SettingDefinition{SettingKey::UpdatePublicKey,  Brex,  "Update",      "PublicKey",        D::Fixed, "DyJ8dCqLSMwY4MYNB++xOycZc6UtMhKM5cpOkXEaLLY="},
    // The equivalents' detail display asks for the height of its reason and bars: no share
    // until the user moves the split.
    SettingDefinition{SettingKey::GradeTableGridShare,     Brex, "GridShare", "frmTabZeme",         D::Fixed, "750"},
    SettingDefinition{SettingKey::FoundStandardsGridShare, Brex, "GridShare", "frmNalezeneNormy",   D::Fixed, "700"},
    SettingDefinition{SettingKey::EquivalentsGridShare,    Brex, "GridShare", "frmEkvivalent",      D::Fixed, ""},
    SettingDefinition{SettingKey::AnalysisCheckGridShare,  Brex, "GridShare", "frmKontrolaRozboru", D::Fixed, "600"},
};
// clang-format on

// The table is indexed by the key: every key has its row, in the order of the enumeration.
constexpr bool rowsFollowTheKeys()
{
    for (std::size_t i = 0; i < Definitions.size(); ++i) {
        if (static_cast<std::size_t>(Definitions[i].key) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowTheKeys(), "one row per SettingKey, in enumeration order");
static_assert(Definitions.back().key == SettingKey::AnalysisCheckGridShare,
              "a SettingKey has no row");

} // namespace

const SettingDefinition& definitionOf(SettingKey key)
{
    return Definitions.at(static_cast<std::size_t>(key));
}

} // namespace app
