// One change to the symbols file as it is on disk at that moment, for programs that share
// the file (two windows): each change takes the file's lock (files/file_lock.h), reads the
// file again into the table (ReloadSymbols), makes its one change by name, saves the table
// (SaveSymbols, with all its refusals) and lets the lock go. So a change made meanwhile by
// another program is kept, and the table shows it afterwards.
//
// A lock that cannot be had at all (a read-only directory) does not stop the change; one
// that another program keeps longer than nLockWaitMs does (CFileLock::Busy(), the table
// unchanged), and so does a link in the lock file's place (CFileLock::Planted()). A read
// that fails refuses with its reason, the table unchanged. A save that fails gives its
// reason, and the table is put back as the file was read: a change is made in both or in
// neither.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "files/file_lock.h"
#include "symbols/symbol_table.h"

// Sets the first record named name, or appends a record. Refused with SymbolsRefusal::Full
// when the name is new and the table is full, and with std::errc::invalid_argument when a
// text does not fit a field; the table then holds the file as read.
std::error_code UpdateSymbolInFile(const std::filesystem::path& path, std::u16string_view name,
                                   std::u16string_view value, std::u16string_view description,
                                   SymbolsLoss* pLoss = nullptr, int nLockWaitMs = LOCK_WAIT_MS);

// Removes every record whose name is one of names. Saves only when one was there.
std::error_code DeleteSymbolsInFile(const std::filesystem::path& path,
                                    std::span<const std::u16string> names,
                                    SymbolsLoss* pLoss = nullptr, int nLockWaitMs = LOCK_WAIT_MS);
