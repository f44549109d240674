// The text of one trace step.
#include "evaluator/trace_line.h"

#include "unicode/utf8.h"

// Goes by code points, so a surrogate pair is encoded whole; NextCodePoint itself moves i on.
void AppendTraceLine(std::string_view step, std::u16string_view text, std::string& out) {
  // Exact for ASCII text without escapes; other text may make out grow again.
  out.reserve(out.size() + step.size() + 2 + text.size());
  out += step;
  out += ": ";
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = NextCodePoint(text, i);
    if (code == u'\t' || code == u'\r' || code == u'\n') {
      out += code == u'\t' ? "\\t" : code == u'\r' ? "\\r" : "\\n";
    } else {
      AppendUtf8(code, out);
    }
  }
}
