// tallo-eval run as a user runs it: arguments, standard input, exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "symbols/symbol_table.h"
#include "tests/file_bytes.h"
#include "tests/run_program.h"

namespace {

// Runs program with args, feeding input on standard input; extra entries of env
// ("NAME=VALUE") are added to the environment. With inputPath, standard input is that
// file instead.
CRun RunEval(const std::vector<std::string>& args, const std::string& input = "",
             const std::vector<std::string>& env = {}, const std::string& program = TALLO_EVAL,
             const char* inputPath = nullptr) {
  return RunProgram(program,
                    {.args = args, .strInput = input, .pszInputPath = inputPath, .env = env});
}

TEST(TalloEval, AnswersEachArgumentInOrder) {
  const CRun run = RunEval({"2+3*4", "10/3", "1/0", "7-", "-- not an option now"});
  EXPECT_EQ(run.strOut, "14\n3.3333333333\nOverflow\nError\nError\n");
  EXPECT_EQ(run.strErr, "");
  EXPECT_EQ(run.nStatus, 0);
}

TEST(TalloEval, DoubleDashEndsTheOptions) {
  EXPECT_EQ(RunEval({"--", "-5+3"}).strOut, "-2\n");
  EXPECT_EQ(RunEval({"--", "--", "2"}).strOut, "Error\n2\n");
}

TEST(TalloEval, BadOptionsFailWithOneLine) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"-5+3"}, {"--frobnicate"}, {"--define"}, {"--define", "novalue"}, {"--symbols"}}) {
    const CRun run = RunEval(args);
    EXPECT_EQ(run.nStatus, 2) << args[0];
    EXPECT_EQ(run.strOut, "");
    EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
  }
}

TEST(TalloEval, HelpAndVersion) {
  const CRun help = RunEval({"--help"});
  EXPECT_EQ(help.nStatus, 0);
  EXPECT_NE(help.strOut.find("Usage: tallo-eval"), std::string::npos);
  EXPECT_NE(help.strOut.find("--trace"), std::string::npos);
  const CRun version = RunEval({"--version"});
  EXPECT_EQ(version.nStatus, 0);
  EXPECT_EQ(version.strOut.rfind("tallo-eval ", 0), 0u);
}

TEST(TalloEval, ReadsOneExpressionPerLineOfStandardInput) {
  const CRun run = RunEval({}, "2+3\r\n7-\n\n1/0\n(2+3)*4");
  EXPECT_EQ(run.strOut, "5\nError\nError\nOverflow\n20\n");
  EXPECT_EQ(run.nStatus, 0);
}

TEST(TalloEval, AnswersALargeInputInItsOrder) {
  // Well beyond the size from which blocks are answered side by side, and more than
  // one block; each line's value tells its place.
  std::string input;
  constexpr int LINES = 150000;
  for (int n = 1; n <= LINES; ++n) input += std::to_string(n) + (n % 3 ? "*2\n" : " * 2\r\n");
  ASSERT_GT(input.size(), 1u << 20);
  const CRun run = RunEval({}, input);
  EXPECT_EQ(run.nStatus, 0);
  std::size_t at = 0;
  for (int n = 1; n <= LINES; ++n) {
    const auto lf = run.strOut.find('\n', at);
    ASSERT_NE(lf, std::string::npos) << "missing line " << n;
    ASSERT_EQ(run.strOut.substr(at, lf - at), std::to_string(2 * n)) << "line " << n;
    at = lf + 1;
  }
  EXPECT_EQ(at, run.strOut.size());
}

TEST(TalloEval, AFailedReadOfTheInputIsReported) {
  const CRun run = RunEval({}, "", {}, TALLO_EVAL, "/");
  EXPECT_EQ(run.nStatus, 1);
  EXPECT_EQ(run.strOut, "");
  EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
  EXPECT_NE(run.strErr.find("cannot read the input"), std::string::npos) << run.strErr;
}

TEST(TalloEval, TraceShowsEveryStepOnStandardError) {
  const CRun run = RunEval({"--trace", "--", "2+3*4", "-(2-5)\t*2", "(1/0)", "2(3)"});
  EXPECT_EQ(run.nStatus, 0);
  EXPECT_EQ(run.strOut, "14\n6\nOverflow\nError\n");
  EXPECT_EQ(run.strErr,
            "expression: 2+3*4\n"
            "* reduced: 2+12.000000000000\n"
            "+ reduced: 14.000000000000\n"
            "expression: -(2-5)\\t*2\n"
            "white space removed: -(2-5)*2\n"
            "- reduced: -(-3.000000000000)*2\n"
            "* reduced: -(-6.000000000000)\n"
            "sign before a group read: 6.000000000000\n"
            "expression: (1/0)\n"
            "overflow at /: (1/0)\n"
            "expression: 2(3)\n"
            "not an expression: 2(3)\n");
}

TEST(TalloEval, TraceShowsTheReplacedSymbolsAndTheClosingRules) {
  // One pass replaces r, then the h it brought in.
  const CRun run = RunEval({"--trace", "--define", "r=((h))", "--define", "h=-3"}, "r-1\n");
  EXPECT_EQ(run.strOut, "-4\n");
  EXPECT_EQ(run.strErr,
            "expression: r-1\n"
            "symbols replaced: ((-3))-1\n"
            "parentheses opened: (-3)-1\n"
            "- reduced: (-4.000000000000)\n"
            "parentheses opened: -4.000000000000\n");
}

TEST(TalloEval, InvalidUtf8LineIsAnsweredAndNamed) {
  const CRun run = RunEval({}, "1+1\n\xff\xfe\n2+2\n\xc0\xaf\n");
  EXPECT_EQ(run.strOut, "2\nError\n4\nError\n");
  EXPECT_NE(run.strErr.find("line 2"), std::string::npos) << run.strErr;
  EXPECT_NE(run.strErr.find("line 4"), std::string::npos) << run.strErr;
  EXPECT_EQ(run.nStatus, 1);
}

// Lines are counted across the whole input, however it is split for reading and answering
// (blocks read, and parts of a block answered side by side): each line that is not valid
// UTF-8 is named by its own number.
TEST(TalloEval, InvalidUtf8IsNamedByItsLineInALargeInput) {
  for (const int nLines : {30001, 750000}) {
    std::string input, strExpected;
    for (int n = 1; n <= nLines; ++n) {
      if (n == 30001 || n % 100000 == 0) {
        input += "\xff\n";
        strExpected += "tallo-eval: line " + std::to_string(n) + ": not valid UTF-8\n";
      } else {
        input += "1+1\n";
      }
    }
    const CRun run = RunEval({}, input);
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strErr, strExpected) << nLines << " lines";
    EXPECT_EQ(std::count(run.strOut.begin(), run.strOut.end(), '\n'), nLines);
  }
}

TEST(TalloEval, DefinesComeInTheOrderGiven) {
  EXPECT_EQ(RunEval({"--define", "r=2*h", "--define=h=3", "r+1"}).strOut, "7\n");
  EXPECT_EQ(RunEval({"--define", "x=-5", "--", "x^2", "(x)^2"}).strOut, "-25\n25\n");
  EXPECT_EQ(RunEval({"--define", "e==3", "e"}).strOut, "Error\n");  // the value is "=3"
  EXPECT_EQ(RunEval({"--define", "\xcf\x80=3.14159", "2*\xcf\x80"}).strOut, "6.28318\n");
}

// A value put in place of a name joins what stands beside it: with a = x, "a1" holds the
// name x1 after one pass, which the next pass replaces.
TEST(TalloEval, AReplacedValueMakesANameWithItsNeighbours) {
  EXPECT_EQ(RunEval({"--define", "a=x", "--define", "x1=5", "a1", "2*a1", "(a1)^2"}).strOut,
            "5\n10\n25\n");
}

TEST(TalloEval, ResultsDoNotDependOnTheLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  std::setlocale(LC_ALL, "C");
  const CRun run = RunEval({"10/4", "0.1+0.2"}, "", {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(run.strOut, "2.5\n0.3\n");
}

class TalloEvalSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tallo-eval-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  void SaveTable(const std::filesystem::path& path,
                 std::initializer_list<std::pair<std::u16string, std::u16string>> records) {
    g_nSymbols = 0;
    for (const auto& [name, value] : records) ASSERT_TRUE(AppendSymbol(name, value, u""));
    ASSERT_TRUE(Succeeds(SaveSymbols(path)));
  }

  std::filesystem::path m_dir;
};

TEST_F(TalloEvalSymbols, UsesTheSymbolsFileBesideTheProgram) {
  const auto program = m_dir / "tallo-eval";
  std::filesystem::copy_file(TALLO_EVAL, program);
  SaveTable(m_dir / "symbols.txt", {{u"g", u"9.81"}, {u"h", u"2*g"}});
  EXPECT_EQ(RunEval({"h+g"}, "", {}, program).strOut, "29.43\n");
  // --define comes after the stored symbols; the first record of a name wins.
  EXPECT_EQ(RunEval({"--define", "g=1", "--define", "k=2", "g+k"}, "", {}, program).strOut,
            "11.81\n");
}

TEST_F(TalloEvalSymbols, SymbolsOptionReplacesTheFileBesideTheProgram) {
  SaveTable(m_dir / "other.txt", {{u"pi", u"3.14159"}});
  EXPECT_EQ(RunEval({"--symbols", (m_dir / "other.txt").string(), "2*pi"}).strOut, "6.28318\n");

  const CRun missing = RunEval({"--symbols", (m_dir / "missing.txt").string(), "1"});
  EXPECT_EQ(missing.nStatus, 2);
  EXPECT_EQ(missing.strOut, "");
  EXPECT_NE(missing.strErr.find("missing.txt"), std::string::npos);
  EXPECT_EQ(RunEval({"--symbols", m_dir.string(), "1"}).nStatus, 2);
}

}  // namespace
