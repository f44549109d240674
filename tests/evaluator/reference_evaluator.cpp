// Recursive descent over the expression with white space removed:
//   expression := ['-'] term (('+' | '-') term)*    the sign negates the first term
//   term       := factor (('*' | '/') factor)*
//   factor     := primary ('^' primary)*            from left to right: 2^3^2 is 64
//   primary    := number | '(' expression ')'
//   number     := digit+ ['.' digit+]
// Only reading and writing number texts is borrowed from the engine.
#include "reference_evaluator.h"

#include <cmath>

#include "evaluator/number_text.h"

namespace {

constexpr double LIMIT = 1e18;

class CReference {
 public:
  explicit CReference(std::u16string text) : m_text(std::move(text)) {}

  std::string Run() {
    double value = 0;
    if (!Expression(value) || m_pos != m_text.size()) return "Error";
    if (m_bOverflow || !InRange(value)) return "Overflow";
    char buffer[FIXED_TEXT_CAPACITY];
    std::string text(buffer, FormatFixed(value, 10, buffer));
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
  }

 private:
  static bool InRange(double value) { return std::fabs(value) <= LIMIT; }

  bool At(char16_t unit) const { return m_pos < m_text.size() && m_text[m_pos] == unit; }

  // The value as the engine's text keeps it: written with 12 decimals and read back.
  double Apply(char op, double a, double b) {
    double r = 0;
    switch (op) {
      case '+':
        r = a + b;
        break;
      case '-':
        r = a - b;
        break;
      case '*':
        r = a * b;
        break;
      case '/':
        if (b == 0) {
          m_bOverflow = true;
          return 0;
        }
        r = a / b;
        break;
      default:
        r = std::pow(a, b);
        break;
    }
    if (!InRange(a) || !InRange(b) || !InRange(r)) {
      m_bOverflow = true;
      return 0;
    }
    char16_t text[FIXED_TEXT_CAPACITY];
    return ReadNumber(std::u16string_view(text, FormatFixed(r, 12, text)));
  }

  bool Expression(double& value) {
    const bool bSign = At(u'-');
    if (bSign) ++m_pos;
    if (!Term(value)) return false;
    if (bSign) value = -value;
    while (At(u'+') || At(u'-')) {
      const char op = static_cast<char>(m_text[m_pos++]);
      double right;
      if (!Term(right)) return false;
      value = Apply(op, value, right);
    }
    return true;
  }

  bool Term(double& value) {
    if (!Factor(value)) return false;
    while (At(u'*') || At(u'/')) {
      const char op = static_cast<char>(m_text[m_pos++]);
      double right;
      if (!Factor(right)) return false;
      value = Apply(op, value, right);
    }
    return true;
  }

  bool Factor(double& value) {
    if (!Primary(value)) return false;
    while (At(u'^')) {
      ++m_pos;
      double right;
      if (!Primary(right)) return false;
      value = Apply('^', value, right);
    }
    return true;
  }

  bool Primary(double& value) {
    if (At(u'(')) {
      ++m_pos;
      if (!Expression(value) || !At(u')')) return false;
      ++m_pos;
      return true;
    }
    const std::size_t start = m_pos;
    auto digits = [this] {
      const std::size_t from = m_pos;
      while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') ++m_pos;
      return m_pos > from;
    };
    if (!digits()) return false;
    if (At(u'.')) {
      ++m_pos;
      if (!digits()) return false;
    }
    value = ReadNumber(std::u16string_view(m_text).substr(start, m_pos - start));
    if (!InRange(value)) m_bOverflow = true;
    return true;
  }

  std::u16string m_text;
  std::size_t m_pos = 0;
  bool m_bOverflow = false;
};

}  // namespace

std::string ReferenceEvaluate(std::u16string_view expression) {
  std::u16string text;
  for (const char16_t unit : expression)
    if (unit != u' ' && unit != u'\t' && unit != u'\r' && unit != u'\n') text += unit;
  return CReference(std::move(text)).Run();
}
