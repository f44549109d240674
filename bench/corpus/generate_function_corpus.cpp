// Writes the function corpus, the same every time: functions.txt, 20,000 expressions
// that mix sqrt, ln, exp, sin, cos and atan with + - * /, and functions.bc, the same
// lines in bc -l's names (sqrt, l, e, s, c, a) after "scale=20". Angles are radians.
// Every argument lies in its function's domain (sqrt and ln take positive numbers,
// exp at most 20) and no value divides by zero. Terms are only added and subtracted,
// so that no product magnifies what 12 decimals of a step left out: the results agree
// with exact ones, and so with bc's, to the 10th decimal.
//   generate_function_corpus DIR
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr std::uint64_t SEED = 20261218;
constexpr int LINES = 20000;

class CMaker {
 public:
  // One line in both spellings.
  void Make(std::string& ours, std::string& bc) {
    m_ours.clear();
    m_bc.clear();
    const int nTerms = 1 + static_cast<int>(Below(4));
    for (int i = 0; i < nTerms; ++i) {
      if (i > 0) Both(Below(2) == 0 ? "+" : "-");
      Term();
    }
    ours = m_ours;
    bc = m_bc;
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return m_random() % n; }

  void Both(const std::string& text) {
    m_ours += text;
    m_bc += text;
  }

  // A positive number: 1 to 3 digits, and now and then up to 4 decimals.
  void Positive() {
    std::string text = std::to_string(1 + Below(Below(2) == 0 ? 9 : 999));
    if (Below(2) == 0) {
      text += '.';
      text += std::to_string(Below(10000));
    }
    Both(text);
  }

  void Term() {
    static constexpr struct {
      const char* ours;
      const char* bc;
    } FUNCTIONS[] = {{"sqrt", "sqrt"}, {"ln", "l"},  {"exp", "e"},
                     {"sin", "s"},     {"cos", "c"}, {"atan", "a"}};
    if (Below(5) == 0) {
      Positive();
      return;
    }
    const auto& function = FUNCTIONS[Below(std::size(FUNCTIONS))];
    m_ours += function.ours;
    m_bc += function.bc;
    Both("(");
    if (std::string(function.ours) == "exp") {
      // At most 20: e^20 is far within the range.
      std::string text = std::to_string(Below(20));
      text += '.';
      text += std::to_string(Below(1000));
      Both(text);
    } else {
      Positive();
      if (std::string(function.ours) != "sqrt" && std::string(function.ours) != "ln" &&
          Below(3) == 0) {
        Both("*");
        Positive();
      }
    }
    Both(")");
    if (Below(4) == 0) {
      Both("/");
      Positive();
    }
  }

  std::mt19937_64 m_random{SEED};
  std::string m_ours, m_bc;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: generate_function_corpus DIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  std::FILE* pOurs = std::fopen((dir + "/functions.txt").c_str(), "wb");
  std::FILE* pBc = std::fopen((dir + "/functions.bc").c_str(), "wb");
  if (pOurs == nullptr || pBc == nullptr) {
    std::perror(argv[0]);
    return 1;
  }
  std::fputs("scale=20\n", pBc);
  CMaker maker;
  std::string ours, bc;
  for (int n = 0; n < LINES; ++n) {
    maker.Make(ours, bc);
    std::fputs((ours + "\n").c_str(), pOurs);
    std::fputs((bc + "\n").c_str(), pBc);
  }
  const bool bClosed = std::fclose(pOurs) == 0 && std::fclose(pBc) == 0;
  if (!bClosed) std::perror(argv[0]);
  return bClosed ? 0 : 1;
}
