// Recursive descent over the expression with white space removed:
//   expression := ['-'] term (('+' | '-') term)*    the sign negates the first term
//   term       := factor (('*' | '/') factor)*
//   factor     := primary ('^' primary)*            from left to right: 2^3^2 is 64
//   primary    := number | '(' expression ')'
//   number     := digit+ ['.' digit+]
// Values are exact rationals (GMP); a power whose exponent is not whole is taken
// from MPFR with far more bits than the 12 decimals need. Nothing of the engine is
// borrowed.
#include "reference_evaluator.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <string>

namespace {

const mpz_class& Scale(int nDecimals) {
  static const mpz_class twelve("1000000000000"), ten("10000000000");
  return nDecimals == 12 ? twelve : ten;
}

// value * 10^nDecimals rounded half away from zero.
mpz_class Rounded(const mpq_class& value, int nDecimals) {
  const mpz_class numerator = value.get_num() * Scale(nDecimals);
  const mpz_class& denominator = value.get_den();
  mpz_class quotient, remainder;
  mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
              denominator.get_mpz_t());
  if (2 * abs(remainder) >= denominator) quotient += sgn(numerator) < 0 ? -1 : 1;
  return quotient;
}

class CReference {
 public:
  explicit CReference(std::string text) : m_text(std::move(text)) {}

  std::string Run() {
    mpq_class value;
    if (!Expression(value) || m_pos != m_text.size()) return "Error";
    if (m_bOverflow) return "Overflow";
    const mpz_class shown = Rounded(value, 10);
    if (shown == 0) return "0";
    std::string digits = mpz_class(abs(shown)).get_str();
    if (digits.size() <= 10) digits.insert(0, 11 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - 10);
    std::string fraction = digits.substr(digits.size() - 10);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return (shown < 0 ? "-" : "") + text;
  }

 private:
  bool InRange(const mpq_class& value) const { return abs(value) <= m_limit; }

  bool At(char unit) const { return m_pos < m_text.size() && m_text[m_pos] == unit; }

  // The power, exact for a whole exponent of modest size; false for an overflow.
  bool Power(const mpq_class& a, const mpq_class& b, mpq_class& r) {
    if (b.get_den() == 1 && abs(b.get_num()) <= 3000) {
      const long n = b.get_num().get_si();
      if (a == 0) {
        r = n == 0 ? 1 : 0;
        return n >= 0;
      }
      mpz_class num, den;
      const unsigned long magnitude = static_cast<unsigned long>(n < 0 ? -n : n);
      mpz_pow_ui(num.get_mpz_t(), a.get_num().get_mpz_t(), magnitude);
      mpz_pow_ui(den.get_mpz_t(), a.get_den().get_mpz_t(), magnitude);
      r = n >= 0 ? mpq_class(num, den) : mpq_class(den, num);
      r.canonicalize();
      return true;
    }
    if (a == 0) {
      r = 0;
      return b > 0;
    }
    const bool bWhole = b.get_den() == 1;
    if (a < 0 && !bWhole) return false;
    mpfr_t x, y, z;
    mpfr_inits2(3000, x, y, z, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_q(x, mpq_class(abs(a)).get_mpq_t(), MPFR_RNDN);
    mpfr_set_q(y, b.get_mpq_t(), MPFR_RNDN);
    // Far beyond the range either way: decided by the logarithm alone.
    mpfr_log10(z, x, MPFR_RNDN);
    mpfr_mul(z, z, y, MPFR_RNDN);
    const double log10Result = mpfr_get_d(z, MPFR_RNDN);
    bool bInRange = true;
    if (log10Result > 19) {
      bInRange = false;
    } else if (log10Result < -20) {
      r = 0;
    } else {
      mpfr_pow(z, x, y, MPFR_RNDN);
      mpz_class units;
      mpfr_mul_z(z, z, Scale(12).get_mpz_t(), MPFR_RNDN);
      mpfr_round(z, z);
      mpfr_get_z(units.get_mpz_t(), z, MPFR_RNDN);
      const bool bNegative = a < 0 && mpz_odd_p(b.get_num().get_mpz_t());
      r = mpq_class(bNegative ? mpz_class(-units) : units, Scale(12));
      r.canonicalize();
    }
    mpfr_clears(x, y, z, static_cast<mpfr_ptr>(nullptr));
    return bInRange;
  }

  // Each operation's result rounded half away from zero to 12 decimals.
  void Apply(char op, mpq_class& a, const mpq_class& b) {
    if (m_bOverflow) return;
    mpq_class r;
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
          return;
        }
        r = a / b;
        break;
      default:
        if (!Power(a, b, r)) {
          m_bOverflow = true;
          return;
        }
        break;
    }
    a = mpq_class(Rounded(r, 12), Scale(12));
    a.canonicalize();
    if (!InRange(a)) m_bOverflow = true;
  }

  bool Expression(mpq_class& value) {
    const bool bSign = At('-');
    if (bSign) ++m_pos;
    if (!Term(value)) return false;
    if (bSign) value = -value;
    while (At('+') || At('-')) {
      const char op = m_text[m_pos++];
      mpq_class right;
      if (!Term(right)) return false;
      Apply(op, value, right);
    }
    return true;
  }

  bool Term(mpq_class& value) {
    if (!Factor(value)) return false;
    while (At('*') || At('/')) {
      const char op = m_text[m_pos++];
      mpq_class right;
      if (!Factor(right)) return false;
      Apply(op, value, right);
    }
    return true;
  }

  bool Factor(mpq_class& value) {
    if (!Primary(value)) return false;
    while (At('^')) {
      ++m_pos;
      mpq_class right;
      if (!Primary(right)) return false;
      Apply('^', value, right);
    }
    return true;
  }

  bool Primary(mpq_class& value) {
    if (At('(')) {
      if (++m_nDepth > 100) return false;
      ++m_pos;
      if (!Expression(value) || !At(')')) return false;
      ++m_pos;
      --m_nDepth;
      return true;
    }
    std::string digits;
    std::size_t nDecimals = 0;
    auto readDigits = [&] {
      const std::size_t from = m_pos;
      while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
        digits += m_text[m_pos++];
      return m_pos - from;
    };
    if (readDigits() == 0) return false;
    if (At('.')) {
      ++m_pos;
      nDecimals = readDigits();
      if (nDecimals == 0) return false;
    }
    mpz_class denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, nDecimals);
    value = mpq_class(mpz_class(digits, 10), denominator);
    value.canonicalize();
    if (!InRange(value)) m_bOverflow = true;
    return true;
  }

  std::string m_text;
  std::size_t m_pos = 0;
  int m_nDepth = 0;
  bool m_bOverflow = false;
  const mpq_class m_limit{mpz_class("1000000000000000000")};
};

}  // namespace

std::string ReferenceEvaluate(std::u16string_view expression) {
  std::string text;
  for (const char16_t unit : expression) {
    if (unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n') continue;
    // Anything beyond ASCII is no part of an expression.
    text += unit < 0x80 ? static_cast<char>(unit) : '#';
  }
  return CReference(std::move(text)).Run();
}
