/*
 * Loads the archive library on demand and fills the LibArchive table with its entry points.
 * resolveAll binds each field to the library symbol of the same name. load names the library, its
 * soname version and the package to install. libArchive goes through db::loadOnce and checks the
 * recorded failure on every call, so any failure becomes an archive refusal.
 */
#include "update/LibArchive.h"

#include "db/SharedLibrary.h"
#include "update/UpdateRefused.h"

namespace update
{
namespace
{

void resolveAll(db::SharedLibrary& library, LibArchive& f)
{
// The macro stringifies the field name, so field and symbol must be spelled alike: a new entry
// point needs both a field in LibArchive and a line here.
#define BREX_RESOLVE(name) library.resolve(#name, f.name);
    BREX_RESOLVE(archive_read_new)
    BREX_RESOLVE(archive_read_support_filter_gzip)
    BREX_RESOLVE(archive_read_support_format_tar)
    BREX_RESOLVE(archive_read_open)
    BREX_RESOLVE(archive_read_next_header)
    BREX_RESOLVE(archive_read_data)
    BREX_RESOLVE(archive_read_free)
    BREX_RESOLVE(archive_error_string)
    BREX_RESOLVE(archive_entry_pathname)
    BREX_RESOLVE(archive_entry_filetype)
    BREX_RESOLVE(archive_entry_hardlink)
    BREX_RESOLVE(archive_entry_symlink)
    BREX_RESOLVE(archive_entry_size_is_set)
    BREX_RESOLVE(archive_entry_size)
    BREX_RESOLVE(archive_write_new)
    BREX_RESOLVE(archive_write_add_filter_gzip)
    BREX_RESOLVE(archive_write_set_format_pax_restricted)
    BREX_RESOLVE(archive_write_open_filename)
    BREX_RESOLVE(archive_write_header)
    BREX_RESOLVE(archive_write_data)
    BREX_RESOLVE(archive_write_close)
    BREX_RESOLVE(archive_write_free)
    BREX_RESOLVE(archive_entry_new)
    BREX_RESOLVE(archive_entry_free)
    BREX_RESOLVE(archive_entry_set_pathname)
    BREX_RESOLVE(archive_entry_set_filetype)
    BREX_RESOLVE(archive_entry_set_perm)
    BREX_RESOLVE(archive_entry_set_size)
#undef BREX_RESOLVE
}

db::LoadedFunctions<LibArchive> load()
{
    // Version 13 is the interface of every libarchive since 3.0.
    return db::loadFunctions<LibArchive>({QStringLiteral("the archive library"),
                                          QStringLiteral("archive"), 13,
                                          QStringLiteral("libarchive13")},
                                         resolveAll);
}

} // namespace

const LibArchive& libArchive()
{
    const db::LoadedFunctions<LibArchive>& loaded = db::loadOnce(load);
    // Refusal::Archive, so the user is told that the package could not be read.
    if (!loaded.failure.isEmpty())
        throw UpdateRefused(Refusal::Archive, loaded.failure);
    return loaded.functions;
}

} // namespace update
