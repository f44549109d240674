// The help file: UTF-16LE text shown by the help viewer.
//
// The first 16-bit unit (the mark FF FE) is skipped unseen; the text is the units after
// it, at most HELP_FILE_MAX_UNITS, up to the first zero unit. A last lone byte is not a
// unit and is dropped.
#pragma once

#include <filesystem>
#include <span>
#include <string>

inline constexpr std::size_t HELP_FILE_MAX_UNITS = 2047;

// The text that a help file of these bytes holds.
std::u16string HelpFileText(std::span<const unsigned char> bytes);

// The help file's text, read whole; false when it cannot be opened or read.
bool ReadHelpFile(const std::filesystem::path& path, std::u16string& text);
