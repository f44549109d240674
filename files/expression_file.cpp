// The expression file's bytes in both directions.
#include "files/expression_file.h"

#include <algorithm>
#include <iterator>

#include "files/text_file.h"
#include "files/utf16le.h"

namespace {

constexpr std::size_t MARK_BYTES = sizeof UTF16LE_MARK;

}  // namespace

std::vector<unsigned char> ExpressionFileBytes(std::u16string_view text) {
  std::vector<unsigned char> bytes(std::begin(UTF16LE_MARK), std::end(UTF16LE_MARK));
  bytes.reserve(MARK_BYTES + 2 * text.size());
  AppendUtf16Le(text, bytes);
  return bytes;
}

std::u16string ExpressionFileText(std::span<const unsigned char> bytes) {
  if (bytes.size() <= MARK_BYTES) return {};
  bytes =
      bytes.subspan(MARK_BYTES, std::min(bytes.size() - MARK_BYTES, 2 * EXPRESSION_FILE_MAX_UNITS));
  return Utf16LeText(bytes, LoneByte::LowByte);
}

std::error_code SaveExpressionFile(const std::filesystem::path& path, std::u16string_view text) {
  return ReplaceFile(path, ExpressionFileBytes(text));
}

std::error_code LoadExpressionFile(const std::filesystem::path& path, std::u16string& text) {
  std::vector<unsigned char> bytes;
  if (const std::error_code error =
          ReadFileBytes(path, MARK_BYTES + 2 * EXPRESSION_FILE_MAX_UNITS, bytes))
    return error;
  text = ExpressionFileText(bytes);
  return {};
}
