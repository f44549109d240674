// The expression file's bytes in both directions.
#include "files/expression_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "files/backup_file.h"
#include "files/text_file.h"
#include "files/utf16le.h"
#include "unicode/utf16.h"

namespace {

constexpr std::size_t MARK_BYTES = sizeof UTF16LE_MARK;
// As many bytes as the longest text takes in any coding: UTF-8 needs up to three bytes a
// unit, and its mark three.
constexpr std::size_t READ_MAX_BYTES = 3 + 3 * EXPRESSION_FILE_MAX_UNITS;

// The file that the last load read by a guess of its coding, until a save keeps a copy.
std::filesystem::path s_guessedPath;

class CExpressionFileRefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "tallo expression file"; }
  std::string message(int nCode) const override {
    switch (static_cast<ExpressionFileRefusal>(nCode)) {
      case ExpressionFileRefusal::HoldsZero:
        return "The file holds a zero character, which no expression holds";
      case ExpressionFileRefusal::LoneSurrogate:
        return "The file holds half of a UTF-16 character pair, which is no text";
    }
    return "Unknown refusal";
  }
};

bool HoldsLoneSurrogate(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (IsSurrogate(NextCodePoint(text, i))) return true;
  return false;
}

}  // namespace

std::error_code make_error_code(ExpressionFileRefusal refusal) {
  static const CExpressionFileRefusalCategory s_category;
  return {static_cast<int>(refusal), s_category};
}

std::vector<unsigned char> ExpressionFileBytes(std::u16string_view text) {
  std::vector<unsigned char> bytes(std::begin(UTF16LE_MARK), std::end(UTF16LE_MARK));
  bytes.reserve(MARK_BYTES + 2 * text.size());
  AppendUtf16Le(text, bytes);
  return bytes;
}

FileText ExpressionFileText(std::span<const unsigned char> bytes) {
  // The file is read only so far, so its bytes beyond cannot change the text.
  const bool bCut = bytes.size() >= READ_MAX_BYTES;
  if (bCut) bytes = bytes.first(READ_MAX_BYTES);
  FileText text = DecodeFileText(bytes, LoneByte::LowByte, bCut);
  text.strText.resize(std::min(text.strText.size(), EXPRESSION_FILE_MAX_UNITS));
  return text;
}

std::error_code SaveExpressionFile(const std::filesystem::path& path, std::u16string_view text,
                                   bool* pbBackedUp) {
  if (pbBackedUp != nullptr) *pbBackedUp = false;
  if (!s_guessedPath.empty() && SameFile(path, s_guessedPath)) {
    if (const std::error_code error = KeepBackup(path)) return error;
    s_guessedPath.clear();
    if (pbBackedUp != nullptr) *pbBackedUp = true;
  }
  return ReplaceFile(path, ExpressionFileBytes(text));
}

std::error_code LoadExpressionFile(const std::filesystem::path& path, FileText& loaded) {
  std::vector<unsigned char> bytes;
  if (const std::error_code error = ReadFileBytes(path, READ_MAX_BYTES, bytes, true)) return error;
  FileText text = ExpressionFileText(bytes);
  if (text.strText.find(u'\0') != std::u16string::npos) return ExpressionFileRefusal::HoldsZero;
  if (HoldsLoneSurrogate(text.strText)) return ExpressionFileRefusal::LoneSurrogate;
  s_guessedPath.clear();
  if (!IsExactCoding(text.coding)) s_guessedPath = path;
  loaded = std::move(text);
  return {};
}
