#pragma once

#include <archive.h>
#include <archive_entry.h>

namespace update
{

// The archive library, loaded by the first package read or made: it and the compression
// libraries it depends on would otherwise be mapped at every start of brex-cli and of the
// program, which handle packages only in an update.
struct LibArchive {
    decltype(&::archive_read_new) archive_read_new;
    decltype(&::archive_read_support_filter_gzip) archive_read_support_filter_gzip;
    decltype(&::archive_read_support_format_tar) archive_read_support_format_tar;
    decltype(&::archive_read_open) archive_read_open;
    decltype(&::archive_read_next_header) archive_read_next_header;
    decltype(&::archive_read_data) archive_read_data;
    decltype(&::archive_read_free) archive_read_free;
    decltype(&::archive_error_string) archive_error_string;
    decltype(&::archive_entry_pathname) archive_entry_pathname;
    decltype(&::archive_entry_filetype) archive_entry_filetype;
    decltype(&::archive_entry_hardlink) archive_entry_hardlink;
    decltype(&::archive_entry_symlink) archive_entry_symlink;
    decltype(&::archive_entry_size_is_set) archive_entry_size_is_set;
    decltype(&::archive_entry_size) archive_entry_size;
    decltype(&::archive_write_new) archive_write_new;
    decltype(&::archive_write_add_filter_gzip) archive_write_add_filter_gzip;
    decltype(&::archive_write_set_format_pax_restricted) archive_write_set_format_pax_restricted;
    decltype(&::archive_write_open_filename) archive_write_open_filename;
    decltype(&::archive_write_header) archive_write_header;
    decltype(&::archive_write_data) archive_write_data;
    decltype(&::archive_write_close) archive_write_close;
    decltype(&::archive_write_free) archive_write_free;
    decltype(&::archive_entry_new) archive_entry_new;
    decltype(&::archive_entry_free) archive_entry_free;
    decltype(&::archive_entry_set_pathname) archive_entry_set_pathname;
    decltype(&::archive_entry_set_filetype) archive_entry_set_filetype;
    decltype(&::archive_entry_set_perm) archive_entry_set_perm;
    decltype(&::archive_entry_set_size) archive_entry_set_size;
};

// The loaded library. Throws UpdateRefused (the archive cannot be read, naming the library
// and the package to install) when it is missing or too old.
const LibArchive& libArchive();

} // namespace update
