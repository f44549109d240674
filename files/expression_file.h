// Expression files: the expression text kept in a file the user picks.
//
// The bytes FF FE, then the text as UTF-16LE, with no terminator and no line end. A
// reader skips the first two bytes unseen and takes at most EXPRESSION_FILE_MAX_UNITS
// units after them, up to the first zero unit; a last odd byte is a unit's low byte. A
// file in UTF-8 (FileTextUnits, files/utf16le.h) is read as its text, up to as many units.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

inline constexpr std::size_t EXPRESSION_FILE_MAX_UNITS = 1024;

// The file's bytes for a text.
std::vector<unsigned char> ExpressionFileBytes(std::u16string_view text);

// The text that a file of these bytes holds.
std::u16string ExpressionFileText(std::span<const unsigned char> bytes);

// Writes the text to the file through ReplaceFile: the former file stays whole until
// the new one is complete. A target that is not a regular file, or is read-only, is
// refused with the reason. The reason when anything fails.
std::error_code SaveExpressionFile(const std::filesystem::path& path, std::u16string_view text);

// Reads the file's text into text; the reason, leaving text as it was, when the file
// cannot be opened or read.
std::error_code LoadExpressionFile(const std::filesystem::path& path, std::u16string& text);
