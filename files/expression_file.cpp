// The expression file's bytes in both directions.
#include "files/expression_file.h"

#include <algorithm>

#include "files/text_file.h"

namespace {

constexpr std::size_t MARK_BYTES = 2;

}  // namespace

std::vector<unsigned char> ExpressionFileBytes(std::u16string_view text) {
  std::vector<unsigned char> bytes{0xFF, 0xFE};
  bytes.reserve(MARK_BYTES + 2 * text.size());
  for (const char16_t c : text) {
    bytes.push_back(static_cast<unsigned char>(c & 0xFF));
    bytes.push_back(static_cast<unsigned char>(c >> 8));
  }
  return bytes;
}

std::u16string ExpressionFileText(std::span<const unsigned char> bytes) {
  if (bytes.size() <= MARK_BYTES) return {};
  bytes =
      bytes.subspan(MARK_BYTES, std::min(bytes.size() - MARK_BYTES, 2 * EXPRESSION_FILE_MAX_UNITS));
  std::u16string text;
  text.reserve((bytes.size() + 1) / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    // A last odd byte is the low byte of a unit whose high byte is zero.
    const unsigned nHigh = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    const auto c = static_cast<char16_t>(bytes[i] | (nHigh << 8));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

bool SaveExpressionFile(const std::filesystem::path& path, std::u16string_view text) {
  return ReplaceFile(path, ExpressionFileBytes(text));
}

bool LoadExpressionFile(const std::filesystem::path& path, std::u16string& text) {
  std::vector<unsigned char> bytes;
  if (ReadFileBytes(path, MARK_BYTES + 2 * EXPRESSION_FILE_MAX_UNITS, bytes)) return false;
  text = ExpressionFileText(bytes);
  return true;
}
