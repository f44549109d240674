// Reading the help file.
#include "files/help_file.h"

#include <algorithm>
#include <vector>

#include "files/text_file.h"

std::u16string HelpFileText(std::span<const unsigned char> bytes) {
  const std::size_t nUnits = std::min(bytes.size() / 2, HELP_FILE_MAX_UNITS + 1);
  std::u16string text;
  text.reserve(nUnits);
  for (std::size_t i = 1; i < nUnits; ++i) {
    const auto c = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

bool ReadHelpFile(const std::filesystem::path& path, std::u16string& text) {
  std::vector<unsigned char> bytes;
  if (ReadFileBytes(path, 2 * (HELP_FILE_MAX_UNITS + 1), bytes)) return false;
  text = HelpFileText(bytes);
  return true;
}
