// The expression file's bytes in both directions.
#include "files/expression_file.h"

#include <algorithm>
#include <iterator>

#include "files/text_file.h"
#include "files/utf16le.h"

namespace {

constexpr std::size_t MARK_BYTES = sizeof UTF16LE_MARK;
// As many bytes as the longest text takes in either encoding: UTF-8 needs up to three
// bytes a unit, and its mark three.
constexpr std::size_t READ_MAX_BYTES = 3 + 3 * EXPRESSION_FILE_MAX_UNITS;

}  // namespace

std::vector<unsigned char> ExpressionFileBytes(std::u16string_view text) {
  std::vector<unsigned char> bytes(std::begin(UTF16LE_MARK), std::end(UTF16LE_MARK));
  bytes.reserve(MARK_BYTES + 2 * text.size());
  AppendUtf16Le(text, bytes);
  return bytes;
}

std::u16string ExpressionFileText(std::span<const unsigned char> bytes) {
  // The file is read only so far, so its bytes beyond cannot change the text.
  const bool bCut = bytes.size() >= READ_MAX_BYTES;
  if (bCut) bytes = bytes.first(READ_MAX_BYTES);
  std::u16string text = FileTextUnits(bytes, LoneByte::LowByte, bCut);
  text.resize(std::min(text.size(), EXPRESSION_FILE_MAX_UNITS));
  text.resize(std::min(text.size(), text.find(u'\0')));
  return text;
}

std::error_code SaveExpressionFile(const std::filesystem::path& path, std::u16string_view text) {
  return ReplaceFile(path, ExpressionFileBytes(text));
}

std::error_code LoadExpressionFile(const std::filesystem::path& path, std::u16string& text) {
  std::vector<unsigned char> bytes;
  if (const std::error_code error = ReadFileBytes(path, READ_MAX_BYTES, bytes)) return error;
  text = ExpressionFileText(bytes);
  return {};
}
