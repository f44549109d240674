// Fuzz target: the expression-file and help-file readers on arbitrary file bytes.
// Whatever the file holds, the texts stay within their limits and hold no zero unit,
// each is the start of the file's units after the mark (or of its UTF-8 text, for a file
// that is UTF-8), reading the file gives what
// its bytes give, and an expression written and read back is unchanged.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "files/expression_file.h"
#include "files/help_file.h"
#include "files/utf16le.h"

namespace {

struct CScratch {
  std::filesystem::path dir;
  std::filesystem::path input;

  CScratch() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "tallo-fuzz-XXXXXX");
    if (::mkdtemp(strTemplate.data()) == nullptr) abort();
    dir = strTemplate;
    input = dir / "input.txt";
  }
  ~CScratch() {
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }
};

// True when text is the start of the units in bytes from offset nFrom, an odd last byte
// counting as a low byte when bOddByteCounts.
bool IsUnitPrefix(const std::u16string& text, std::span<const std::uint8_t> bytes,
                  std::size_t nFrom, bool bOddByteCounts) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t nByte = nFrom + 2 * i;
    if (nByte >= bytes.size()) return false;
    const bool bWhole = nByte + 1 < bytes.size();
    if (!bWhole && !bOddByteCounts) return false;
    const unsigned nUnit = bytes[nByte] | (bWhole ? bytes[nByte + 1] << 8 : 0);
    if (nUnit != text[i]) return false;
  }
  return true;
}

// The reader stopped where it had to: at the limit, the end, or a zero unit.
bool EndsRightly(const std::u16string& text, std::span<const std::uint8_t> bytes, std::size_t nFrom,
                 std::size_t nMax, bool bOddByteCounts) {
  if (text.size() == nMax) return true;
  const std::size_t nNext = nFrom + 2 * text.size();
  const std::size_t nLeft = nNext < bytes.size() ? bytes.size() - nNext : 0;
  if (nLeft == 0 || (nLeft == 1 && !bOddByteCounts)) return true;
  return bytes[nNext] == 0 && (nLeft == 1 || bytes[nNext + 1] == 0);
}

// True when the bytes are read as UTF-8 and text is the start of that text, as long as
// the limit allows. The readers read at most 3 + 3 * nMax bytes.
bool IsUtf8Prefix(const std::u16string& text, std::span<const std::uint8_t> bytes,
                  std::size_t nMax) {
  const std::size_t nRead = 3 + 3 * nMax;
  const bool bCut = bytes.size() >= nRead;
  const std::optional<std::u16string> utf8 = Utf8FileUnits(bCut ? bytes.first(nRead) : bytes, bCut);
  return utf8 && text == utf8->substr(0, nMax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  static CScratch s_scratch;
  const std::span<const std::uint8_t> bytes(pData, nSize);

  std::FILE* file = std::fopen(s_scratch.input.c_str(), "wb");
  if (file == nullptr) abort();
  if (nSize > 0 && std::fwrite(pData, 1, nSize, file) != nSize) abort();
  if (std::fclose(file) != 0) abort();

  const std::u16string strExpression = ExpressionFileText(bytes);
  if (strExpression.size() > EXPRESSION_FILE_MAX_UNITS) abort();
  if (strExpression.find(u'\0') != std::u16string::npos) abort();
  if (!IsUtf8Prefix(strExpression, bytes, EXPRESSION_FILE_MAX_UNITS) &&
      (!IsUnitPrefix(strExpression, bytes, 2, true) ||
       !EndsRightly(strExpression, bytes, 2, EXPRESSION_FILE_MAX_UNITS, true)))
    abort();
  std::u16string strLoaded;
  if (LoadExpressionFile(s_scratch.input, strLoaded) || strLoaded != strExpression) abort();

  const std::u16string strHelp = HelpFileText(bytes);
  if (strHelp.size() > HELP_FILE_MAX_UNITS) abort();
  if (strHelp.find(u'\0') != std::u16string::npos) abort();
  if (!IsUtf8Prefix(strHelp, bytes, HELP_FILE_MAX_UNITS) &&
      (!IsUnitPrefix(strHelp, bytes, 2, false) ||
       !EndsRightly(strHelp, bytes, 2, HELP_FILE_MAX_UNITS, false)))
    abort();
  std::u16string strRead;
  if (ReadHelpFile(s_scratch.input, strRead) || strRead != strHelp) abort();

  // The save's bytes, not the save itself: its syncs would slow the fuzzer a hundredfold.
  if (ExpressionFileText(ExpressionFileBytes(strExpression)) != strExpression) abort();
  return 0;
}
