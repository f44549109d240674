// Reading the help file.
#include "files/help_file.h"

#include <algorithm>
#include <vector>

#include "files/text_file.h"

namespace {

// As many bytes as the longest text takes in any coding: UTF-8 needs up to three
// bytes a unit, and its mark three.
constexpr std::size_t READ_MAX_BYTES = 3 + 3 * HELP_FILE_MAX_UNITS;

}  // namespace

FileText HelpFileText(std::span<const unsigned char> bytes) {
  // The file is read only so far, so its bytes beyond cannot change the text.
  const bool bCut = bytes.size() >= READ_MAX_BYTES;
  if (bCut) bytes = bytes.first(READ_MAX_BYTES);
  FileText help = DecodeFileText(bytes, LoneByte::Dropped, bCut);
  std::u16string& text = help.strText;
  text.resize(std::min(text.size(), HELP_FILE_MAX_UNITS));
  text.resize(std::min(text.size(), text.find(u'\0')));
  return help;
}

std::error_code ReadHelpFile(const std::filesystem::path& path, FileText& help) {
  std::vector<unsigned char> bytes;
  if (const std::error_code error = ReadFileBytes(path, READ_MAX_BYTES, bytes)) return error;
  help = HelpFileText(bytes);
  return {};
}
