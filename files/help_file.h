// The help file: text shown by the help viewer.
//
// Read in the coding its bytes show (files/file_coding.h; after the mark FF FE, a last lone
// byte is not a unit and is dropped); the text is at most HELP_FILE_MAX_UNITS units of it,
// up to the first zero unit.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "files/file_coding.h"

inline constexpr std::size_t HELP_FILE_MAX_UNITS = 2047;

// The text that a help file of these bytes holds, and how it was read.
FileText HelpFileText(std::span<const unsigned char> bytes);

// Reads the help file's text, as much as the viewer shows, into help; the reason, leaving
// help as it was, when the file cannot be opened or read.
std::error_code ReadHelpFile(const std::filesystem::path& path, FileText& help);
