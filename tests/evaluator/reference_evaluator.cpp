// Recursive descent over the expression with white space removed:
//   expression := ['-'] term (('+' | '-') term)*    the sign negates the first term
//   term       := factor (('*' | '/') factor)*
//   factor     := postfixed ('^' postfixed)*        from left to right: 2^3^2 is 64
//   postfixed  := primary ('!' | '%')*
//   primary    := number | '(' expression ')' | name '(' expression ')'
//   number     := digit+ ['.' digit+]
// b% is b/100, but a term that is nothing but b% after + or - takes the sum before
// it: a+b% is a*(1+b/100), a-b% is a*(1-b/100). Values are exact rationals (GMP); a
// power whose exponent is not whole and a function whose value is irrational are taken
// from MPFR with far more bits than the 12 decimals need. An argument out of a
// function's domain gives "Overflow", as a division by zero does. Nothing of the
// engine is borrowed.
#include "reference_evaluator.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// The bits of MPFR's values: irrational results are never within 2^-600 of a halfway
// point at the 13th decimal.
constexpr mpfr_prec_t BITS = 600;

// The root sign stands for sqrt in the text read here.
constexpr char ROOT = '$';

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
  CReference(std::string text, bool bRadians) : m_text(std::move(text)), m_bRadians(bRadians) {}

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
    End(r, a);
  }

  // An operation's result r, rounded to 12 decimals and range-tested, into a.
  void End(const mpq_class& r, mpq_class& a) {
    a = mpq_class(Rounded(r, 12), Scale(12));
    a.canonicalize();
    if (!InRange(a)) m_bOverflow = true;
  }

  static bool IsWhole(const mpq_class& x) { return x.get_den() == 1; }

  // Whether x is the nth power of a rational, which is then in root.
  static bool ExactRoot(const mpq_class& x, unsigned long n, mpq_class& root) {
    mpz_class num = abs(x.get_num()), den = x.get_den();
    if (mpz_root(num.get_mpz_t(), num.get_mpz_t(), n) == 0) return false;
    if (mpz_root(den.get_mpz_t(), den.get_mpz_t(), n) == 0) return false;
    root = mpq_class(sgn(x) < 0 ? mpz_class(-num) : num, den);
    return true;
  }

  // f(x) from MPFR at BITS bits, x in radians (from degrees when bDegrees).
  static mpq_class FromMpfr(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const mpq_class& x,
                            bool bDegreesIn, bool bDegreesOut) {
    mpfr_t a, pi;
    mpfr_inits2(BITS, a, pi, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_set_q(a, x.get_mpq_t(), MPFR_RNDN);
    if (bDegreesIn) {
      mpfr_mul(a, a, pi, MPFR_RNDN);
      mpfr_div_ui(a, a, 180, MPFR_RNDN);
    }
    f(a, a, MPFR_RNDN);
    if (bDegreesOut) {
      mpfr_mul_ui(a, a, 180, MPFR_RNDN);
      mpfr_div(a, a, pi, MPFR_RNDN);
    }
    mpq_class value;
    if (mpfr_number_p(a))
      mpfr_get_q(value.get_mpq_t(), a);
    else
      value = mpq_class(mpz_class("10000000000000000000"));  // beyond the range
    mpfr_clears(a, pi, static_cast<mpfr_ptr>(nullptr));
    return value;
  }

  // The exact value of sin, cos or tan at whole multiples of 15 degrees, where it is
  // rational; false elsewhere, or where tan has its pole (bPole).
  static bool SpecialAngle(const std::string& name, const mpq_class& degrees, mpq_class& value,
                           bool& bPole) {
    const mpq_class steps = degrees / 15;
    if (!IsWhole(steps)) return false;
    mpz_class k = steps.get_num() % 24;
    if (k < 0) k += 24;
    const long n = k.get_si();
    // sin at 0, 15, ..., 345 degrees in halves; 9 where it is irrational.
    static constexpr std::array<int, 24> SIN = {0, 9, 1,  9, 9, 9, 2,  9, 9, 9, 1,  9,
                                                0, 9, -1, 9, 9, 9, -2, 9, 9, 9, -1, 9};
    if (name == "sin" || name == "cos") {
      const int halves = SIN[static_cast<std::size_t>(name == "sin" ? n : (n + 6) % 24)];
      if (halves == 9) return false;
      value = mpq_class(halves, 2);
      value.canonicalize();
      return true;
    }
    if (n % 6 == 0) {
      bPole = n % 12 == 6;
      value = 0;
      return true;
    }
    if (n % 3 == 0) {
      value = n == 3 || n == 15 ? 1 : -1;  // 45 and 225 degrees; 135 and 315
      return true;
    }
    return false;
  }

  // name(x) into r; false when x is out of the function's domain.
  bool Function(const std::string& name, const mpq_class& x, mpq_class& r) {
    const bool bDegrees = !m_bRadians;
    if (name == "abs") {
      r = abs(x);
    } else if (name == "round") {
      const mpz_class twice = 2 * x.get_num() + (x < 0 ? -x.get_den() : x.get_den());
      mpz_class q;
      mpz_tdiv_q(q.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * x.get_den()).get_mpz_t());
      r = q;
    } else if (name == "floor" || name == "ceil") {
      mpz_class q;
      if (name == "floor")
        mpz_fdiv_q(q.get_mpz_t(), x.get_num().get_mpz_t(), x.get_den().get_mpz_t());
      else
        mpz_cdiv_q(q.get_mpz_t(), x.get_num().get_mpz_t(), x.get_den().get_mpz_t());
      r = q;
    } else if (name == "sqrt" || name == std::string(1, ROOT)) {
      if (x < 0) return false;
      if (!ExactRoot(x, 2, r)) r = FromMpfr(mpfr_sqrt, x, false, false);
    } else if (name == "cbrt") {
      if (!ExactRoot(x, 3, r)) r = FromMpfr(mpfr_cbrt, x, false, false);
    } else if (name == "ln" || name == "log") {
      if (x <= 0) return false;
      mpq_class power = 1;
      long k = 0;
      if (name == "log") {
        // log of a whole power of ten is whole.
        while (power < x && k < 40) power *= 10, ++k;
        while (power > x && k > -40) power /= 10, --k;
      }
      if (x == 1)
        r = 0;
      else if (name == "log" && power == x)
        r = k;
      else
        r = FromMpfr(name == "ln" ? mpfr_log : mpfr_log10, x, false, false);
    } else if (name == "exp") {
      r = x == 0 ? mpq_class(1) : FromMpfr(mpfr_exp, x, false, false);
    } else if (name == "sin" || name == "cos" || name == "tan") {
      bool bPole = false;
      if (x == 0) {
        r = name == "cos" ? 1 : 0;
      } else if (bDegrees && SpecialAngle(name, x, r, bPole)) {
        if (bPole) return false;
      } else {
        // Degrees reduced exactly first, so that a large angle loses nothing.
        mpq_class angle = x;
        if (bDegrees) {
          mpz_class turns;
          const mpq_class over = x / 360;
          mpz_fdiv_q(turns.get_mpz_t(), over.get_num().get_mpz_t(), over.get_den().get_mpz_t());
          angle = x - mpq_class(turns * 360);
        }
        r = FromMpfr(name == "sin"   ? mpfr_sin
                     : name == "cos" ? mpfr_cos
                                     : mpfr_tan,
                     angle, bDegrees, false);
      }
    } else if (name == "asin" || name == "acos" || name == "atan") {
      if (name != "atan" && abs(x) > 1) return false;
      const mpq_class half(1, 2);
      if (name == "acos" && x == 1) {
        r = 0;
      } else if (name != "acos" && x == 0) {
        r = 0;
      } else if (bDegrees && name == "asin" && (abs(x) == 1 || abs(x) == half)) {
        r = (abs(x) == 1 ? 90 : 30) * sgn(x);
      } else if (bDegrees && name == "acos" && (abs(x) == 1 || abs(x) == half || x == 0)) {
        r = x == 0 ? 90 : x == -1 ? 180 : x == half ? 60 : 120;
      } else if (bDegrees && name == "atan" && abs(x) == 1) {
        r = 45 * sgn(x);
      } else {
        r = FromMpfr(name == "asin"   ? mpfr_asin
                     : name == "acos" ? mpfr_acos
                                      : mpfr_atan,
                     x, false, bDegrees);
      }
    } else {
      return false;
    }
    return true;
  }

  void Call(const std::string& name, mpq_class& value) {
    if (m_bOverflow) return;
    mpq_class r;
    if (!Function(name, value, r)) {
      m_bOverflow = true;
      return;
    }
    End(r, value);
  }

  void Factorial(mpq_class& value) {
    if (m_bOverflow) return;
    if (value < 0 || !IsWhole(value) || value > 19) {
      m_bOverflow = true;
      return;
    }
    mpz_class r;
    mpz_fac_ui(r.get_mpz_t(), value.get_num().get_ui());
    End(mpq_class(r), value);
  }

  void Percent(mpq_class& value) {
    if (!m_bOverflow) End(value / 100, value);
  }

  void PercentOfSum(char op, mpq_class& a, const mpq_class& b) {
    if (!m_bOverflow) End(a * mpq_class(op == '+' ? 1 + b / 100 : mpq_class(1 - b / 100)), a);
  }

  bool Expression(mpq_class& value) {
    const bool bSign = At('-');
    if (bSign) ++m_pos;
    bool bPercent;
    if (!Term(value, bPercent)) return false;
    if (bPercent) Percent(value);
    if (bSign) value = -value;
    while (At('+') || At('-')) {
      const char op = m_text[m_pos++];
      mpq_class right;
      if (!Term(right, bPercent)) return false;
      if (bPercent)
        PercentOfSum(op, value, right);
      else
        Apply(op, value, right);
    }
    return true;
  }

  // bPercent: the term is b% alone, and value is b.
  bool Term(mpq_class& value, bool& bPercent) {
    if (!Factor(value, bPercent)) return false;
    while (At('*') || At('/')) {
      if (bPercent) Percent(value);
      const char op = m_text[m_pos++];
      mpq_class right;
      if (!Factor(right, bPercent)) return false;
      if (bPercent) Percent(right);
      bPercent = false;
      Apply(op, value, right);
    }
    return true;
  }

  bool Factor(mpq_class& value, bool& bPercent) {
    if (!Postfixed(value, bPercent)) return false;
    while (At('^')) {
      if (bPercent) Percent(value);
      ++m_pos;
      mpq_class right;
      if (!Postfixed(right, bPercent)) return false;
      if (bPercent) Percent(right);
      bPercent = false;
      Apply('^', value, right);
    }
    return true;
  }

  // bPercent: the last postfix is '%', not yet applied.
  bool Postfixed(mpq_class& value, bool& bPercent) {
    bPercent = false;
    if (!Primary(value)) return false;
    while (At('!') || At('%')) {
      if (bPercent) Percent(value);
      bPercent = At('%');
      if (!bPercent) Factorial(value);
      ++m_pos;
    }
    return true;
  }

  bool Primary(mpq_class& value) {
    std::string name;
    while (m_pos < m_text.size() &&
           ((m_text[m_pos] >= 'a' && m_text[m_pos] <= 'z') || m_text[m_pos] == ROOT)) {
      name += m_text[m_pos++];
      if (name[0] == ROOT) break;
    }
    if (!name.empty()) {
      static const std::array<std::string, 16> NAMES = {
          "sqrt", "cbrt", "abs", "round", "floor", "ceil", "ln",   "log",
          "exp",  "sin",  "cos", "tan",   "asin",  "acos", "atan", std::string(1, ROOT)};
      if (std::find(NAMES.begin(), NAMES.end(), name) == NAMES.end() || !At('(')) return false;
      if (!Primary(value)) return false;
      Call(name, value);
      return true;
    }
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
  bool m_bRadians;
  std::size_t m_pos = 0;
  int m_nDepth = 0;
  bool m_bOverflow = false;
  const mpq_class m_limit{mpz_class("1000000000000000000")};
};

}  // namespace

std::string ReferenceEvaluate(std::u16string_view expression, bool bRadians) {
  std::string text;
  for (const char16_t unit : expression) {
    if (unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n') continue;
    // Anything else beyond ASCII is no part of an expression.
    text += unit == u'\u221A' ? ROOT : unit < 0x80 && unit != ROOT ? static_cast<char>(unit) : '#';
  }
  return CReference(std::move(text), bRadians).Run();
}
