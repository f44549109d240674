// The help file: UTF-16LE text shown by the help viewer.
//
// The first 16-bit unit (the mark FF FE) is skipped unseen; the text is the units after
// it, at most HELP_FILE_MAX_UNITS, up to the first zero unit. A last lone byte is not a
// unit and is dropped. A file in UTF-8 (FileTextUnits, files/utf16le.h) is read as its
// text, up to as many units.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <system_error>

inline constexpr std::size_t HELP_FILE_MAX_UNITS = 2047;

// The text that a help file of these bytes holds.
std::u16string HelpFileText(std::span<const unsigned char> bytes);

// Reads the help file's text, as much as the viewer shows, into text; the reason, leaving
// text as it was, when the file cannot be opened or read.
std::error_code ReadHelpFile(const std::filesystem::path& path, std::u16string& text);
