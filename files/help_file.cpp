// Reading the help file.
#include "files/help_file.h"

#include <algorithm>
#include <vector>

#include "files/text_file.h"
#include "files/utf16le.h"

std::u16string HelpFileText(std::span<const unsigned char> bytes) {
  // The first unit is taken to be the mark, whatever it holds.
  constexpr std::size_t MARK_BYTES = sizeof UTF16LE_MARK;
  if (bytes.size() < MARK_BYTES) return {};
  bytes = bytes.subspan(MARK_BYTES, std::min(bytes.size() - MARK_BYTES, 2 * HELP_FILE_MAX_UNITS));
  return Utf16LeText(bytes, LoneByte::Dropped);
}

std::error_code ReadHelpFile(const std::filesystem::path& path, std::u16string& text) {
  std::vector<unsigned char> bytes;
  if (const std::error_code error = ReadFileBytes(path, 2 * (HELP_FILE_MAX_UNITS + 1), bytes))
    return error;
  text = HelpFileText(bytes);
  return {};
}
