// UTF-16LE bytes.
#include "files/utf16le.h"

// Grows the buffer once and writes behind its old content; the mark FF FE is not added here.
void AppendUtf16Le(std::u16string_view text, std::vector<unsigned char>& bytes) {
  const std::size_t nOld = bytes.size();
  bytes.resize(nOld + 2 * text.size());
  // Taken after the resize, which may move the buffer.
  unsigned char* p = bytes.data() + nOld;
  for (const char16_t c : text) {
    *p++ = static_cast<unsigned char>(c & 0xFF);
    *p++ = static_cast<unsigned char>(c >> 8);
  }
}
