// Expression files: the expression text kept in a file the user picks.
//
// The bytes FF FE, then the text as UTF-16LE, with no terminator and no line end. A reader
// takes the file in the coding its bytes show (files/file_coding.h; after the mark, a last
// odd byte is a unit's low byte) and at most EXPRESSION_FILE_MAX_UNITS units of it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "files/file_coding.h"

inline constexpr std::size_t EXPRESSION_FILE_MAX_UNITS = 1024;

// Why a load refuses a file whose bytes it could read.
enum class ExpressionFileRefusal {
  HoldsZero = 1,  // a zero character: no text, and cut there it would be another expression
  LoneSurrogate,  // half of a UTF-16 pair: no text either
};
std::error_code make_error_code(ExpressionFileRefusal refusal);
template <>
struct std::is_error_code_enum<ExpressionFileRefusal> : std::true_type {};

// The file's bytes for a text.
std::vector<unsigned char> ExpressionFileBytes(std::u16string_view text);

// The text that a file of these bytes holds, zero units included, and how it was read.
FileText ExpressionFileText(std::span<const unsigned char> bytes);

// Writes the text to the file through ReplaceFile: the former file stays whole until the new
// one is complete. A file that the last LoadExpressionFile read by a guess of its coding is
// first kept whole as BackupPath (files/backup_file.h), and *pbBackedUp says so. A target
// that is not a regular file, or is read-only, is refused with the reason. The reason when
// anything fails.
std::error_code SaveExpressionFile(const std::filesystem::path& path, std::u16string_view text,
                                   bool* pbBackedUp = nullptr);

// Reads the file's text into loaded; the reason, leaving loaded as it was, when the file
// cannot be opened or read, is not a regular file (a FIFO or a device, refused unread and
// without waiting), or holds a zero character or a lone surrogate (ExpressionFileRefusal).
std::error_code LoadExpressionFile(const std::filesystem::path& path, FileText& loaded);
