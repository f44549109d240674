// tallo-eval run as a user runs it: arguments, standard input, exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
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
  // Well beyond the size from which chunks are answered side by side, and many
  // chunks; each line's value tells its place.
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

// Runs tallo-eval on input once through a pipe and once from a file: the two must
// give the same answers and messages, whatever the sizes of the reads.
class TalloEvalInput : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tallo-eval-input-XXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ::close(fd);
    m_path = pattern;
  }
  void TearDown() override { std::filesystem::remove(m_path); }

  // The run through a pipe, after checking that the run from a file agrees with it.
  CRun RunBothWays(const std::string& input) {
    std::FILE* file = std::fopen(m_path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return {};
    std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    const CRun piped = RunEval({}, input);
    const CRun fromFile = RunEval({}, "", {}, TALLO_EVAL, m_path.c_str());
    EXPECT_EQ(piped.strOut, fromFile.strOut);
    EXPECT_EQ(piped.strErr, fromFile.strErr);
    EXPECT_EQ(piped.nStatus, fromFile.nStatus);
    return piped;
  }

  std::string m_path;
};

// Lines of 16 bytes, so that the chunks of 32 KiB read from a file end between lines: a
// first chunk whose lines chain "ans", two without "ans" (answered side by side), and one
// whose first line takes up the last answer of those.
TEST_F(TalloEvalInput, AnsChainsAcrossChunks) {
  constexpr int CHUNK_LINES = (1 << 15) / 16, TAIL = 50;
  std::string input, expected;
  const auto add = [&](const std::string& expression, const std::string& answer) {
    input += expression + std::string(15 - expression.size(), ' ') + "\n";
    expected += answer + "\n";
  };
  add("ans", "Error");
  add("1", "1");
  for (int n = 2; n < CHUNK_LINES; ++n) add("ans+1", std::to_string(n));
  for (int n = 1; n <= 2 * CHUNK_LINES; ++n) add(std::to_string(n) + "*2", std::to_string(2 * n));
  for (int n = 1; n <= TAIL; ++n) add("ans+1", std::to_string(4 * CHUNK_LINES + n));
  const CRun run = RunBothWays(input);
  EXPECT_EQ(run.nStatus, 0);
  // The first line that differs, rather than megabytes of text.
  const auto differ =
      std::mismatch(run.strOut.begin(), run.strOut.end(), expected.begin(), expected.end());
  EXPECT_TRUE(run.strOut == expected)
      << "first difference on line " << std::count(run.strOut.begin(), differ.first, '\n') + 1;
}

TEST_F(TalloEvalInput, LongLinesAnswerTheSameThroughAPipeAsFromAFile) {
  // Lines of several MiB, each read in many pieces, between short ones; the last
  // without a line end.
  std::string sum;
  for (int n = 0; n < 1500000; ++n) sum += "1+";
  sum += "1";
  const std::string digits(3000000, '7');
  const struct {
    std::string input, out, err;
  } cases[] = {
      {sum, "1500001\n", ""},
      {"2+2\n" + sum + "\r\n3*3", "4\n1500001\n9\n", ""},
      {sum + "\n" + digits + "\n\xff\n1/4\n", "1500001\nOverflow\nError\n0.25\n",
       "tallo-eval: line 3: not valid UTF-8\n"},
      {"1+1\n" + std::string(2000000, ' ') + "\n5\n", "2\nError\n5\n", ""},
  };
  for (const auto& c : cases) {
    const CRun run = RunBothWays(c.input);
    EXPECT_EQ(run.strOut, c.out) << c.input.substr(0, 20);
    EXPECT_EQ(run.strErr, c.err) << c.input.substr(0, 20);
  }
}

TEST_F(TalloEvalInput, ALineIsNamedByItsNumberAfterManyChunks) {
  // Many chunks of input, answered side by side; a bad byte is still named by its own
  // line number.
  std::string input, out;
  constexpr int GOOD = 30000;
  for (int n = 1; n <= GOOD; ++n) {
    input += std::to_string(n) + " * 2" + std::string(32, ' ') + "\n";
    out += std::to_string(2 * n) + "\n";
  }
  ASSERT_GT(input.size(), 1u << 20);
  input += "\xff\n5\n6 \xc3\n";
  out += "Error\n5\nError\n";
  const CRun run = RunBothWays(input);
  EXPECT_EQ(run.strOut, out);
  EXPECT_EQ(run.strErr,
            "tallo-eval: line 30001: not valid UTF-8\n"
            "tallo-eval: line 30003: not valid UTF-8\n");
  EXPECT_EQ(run.nStatus, 1);
}

// Some editors start a UTF-8 file with a byte order mark: at the start of the input it is
// skipped, elsewhere it is part of a line as any other character.
TEST_F(TalloEvalInput, SkipsAByteOrderMarkAtTheStart) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    std::string input, out;
  } cases[] = {
      {mark + "1+1\n2*3\n", "2\n6\n"},
      {mark + "7", "7\n"},
      {mark, ""},
      {mark + mark + "1\n", "Error\n"},
      {"1\n" + mark + "2\n", "1\nError\n"},
      {"\xEF\xBB" + std::string("1\n"), "Error\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunBothWays(c.input).strOut, c.out) << c.input;
    EXPECT_EQ(RunEval({"--trace"}, c.input).strOut, c.out) << c.input;
  }
}

// A large input is read in chunks answered side by side, some of them chaining "ans", and
// a line longer than a chunk; the same lines given as arguments are answered one after the
// other. Both must give the same bytes, and name the same bad lines.
TEST(TalloEval, ChunksAnswerAsOneExpressionAtATime) {
  std::vector<std::string> args = {"--define", "x=-2.5", "--"};
  const std::size_t nOptions = args.size();
  std::string input;
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int n = 1; n <= 60000; ++n) {
    std::string line;
    if (n % 9973 == 0) {
      line = "\xff" + std::to_string(n);
    } else if (n == 20000) {
      for (int i = 0; i < 20000; ++i) line += "1+";
      line += "1";
    } else if (n % 20011 < 3) {
      line = "ans*2-" + std::to_string(next(50));
    } else {
      const char* const forms[] = {"{}*{}.{}", "{}/{}", "({}-{})^3", "x*{}",
                                   "{}/0",     "{}-",   "",          " {} + {} "};
      std::string_view form = forms[next(8)];
      for (auto at = form.find("{}"); at != std::string_view::npos; at = form.find("{}")) {
        line += std::string(form.substr(0, at)) + std::to_string(next(100000));
        form.remove_prefix(at + 2);
      }
      line += form;
    }
    args.push_back(line);
    input += line + "\n";
  }
  ASSERT_GT(input.size(), 16u << 15);
  const CRun chunked = RunEval({"--define", "x=-2.5"}, input);
  const CRun oneByOne = RunEval(args);
  ASSERT_EQ(oneByOne.nStatus, 1) << oneByOne.strErr;
  EXPECT_EQ(chunked.nStatus, 1);
  EXPECT_EQ(std::count(oneByOne.strOut.begin(), oneByOne.strOut.end(), '\n'),
            static_cast<std::ptrdiff_t>(args.size() - nOptions));
  const auto differ = std::mismatch(chunked.strOut.begin(), chunked.strOut.end(),
                                    oneByOne.strOut.begin(), oneByOne.strOut.end());
  EXPECT_TRUE(chunked.strOut == oneByOne.strOut)
      << "first difference on line " << std::count(chunked.strOut.begin(), differ.first, '\n') + 1;
  std::string strErr = oneByOne.strErr;
  for (auto at = strErr.find("expression"); at != std::string::npos; at = strErr.find("expression"))
    strErr.replace(at, 10, "line");
  EXPECT_EQ(chunked.strErr, strErr);
}

TEST(TalloEval, AFailedReadOfTheInputIsReported) {
  const CRun run = RunEval({}, "", {}, TALLO_EVAL, "/");
  EXPECT_EQ(run.nStatus, 1);
  EXPECT_EQ(run.strOut, "");
  EXPECT_EQ(std::count(run.strErr.begin(), run.strErr.end(), '\n'), 1) << run.strErr;
  EXPECT_NE(run.strErr.find("cannot read the input"), std::string::npos) << run.strErr;
}

// Where a run's standard output goes when it cannot be written.
enum class EBrokenOutput { FullDevice, PipeNobodyReads };

struct CBrokenRun {
  std::string strErr;
  int nStatus = -1;      // the exit status, or -1 when a signal ended the run
  int nSignal = 0;       // the signal that ended the run, or 0
  std::size_t nFed = 0;  // bytes of input written before the run stopped taking them
};

// Runs tallo-eval with args on endless lines "1+1" (up to nCap bytes) and standard
// output that cannot be written. With bIgnoreSigpipe the run starts with SIGPIPE
// ignored, as some parents leave it.
CBrokenRun RunEvalIntoBrokenOutput(EBrokenOutput where, bool bIgnoreSigpipe, std::size_t nCap,
                                   const std::vector<std::string>& args = {}) {
  // This process sees the run stop taking input as EPIPE, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
  ::close(out[0]);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (where == EBrokenOutput::FullDevice) ::dup2(::open("/dev/full", O_WRONLY), out[1]);
    ::dup2(in[0], 0), ::dup2(out[1], 1), ::dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[1], err[0], err[1]}) ::close(fd);
    std::signal(SIGPIPE, bIgnoreSigpipe ? SIG_IGN : SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(TALLO_EVAL)};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(TALLO_EVAL, argv.data());
    ::_exit(127);
  }
  ::close(in[0]), ::close(out[1]), ::close(err[1]);
  CBrokenRun run;
  std::thread errorReader([&run, fd = err[0]] { run.strErr = ReadToEnd(fd); });
  std::string lines;
  while (lines.size() < (1 << 16)) lines += "1+1\n";
  while (run.nFed < nCap) {
    const ssize_t n = ::write(in[1], lines.data(), lines.size());
    if (n <= 0) break;
    run.nFed += static_cast<std::size_t>(n);
  }
  ::close(in[1]);
  errorReader.join();
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.nStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.nSignal = WTERMSIG(status);
  return run;
}

TEST(TalloEval, StopsAtTheFirstOutputThatCannotBeWritten) {
  // As cat: a full device or, with SIGPIPE ignored, a closed pipe is one line and
  // status 1; a closed pipe otherwise ends the run by SIGPIPE, without a word. Either
  // way the input stops being read: of 64 MiB only the first chunks are taken.
  constexpr std::size_t CAP = 64u << 20;
  const struct {
    EBrokenOutput where;
    bool bIgnoreSigpipe;
    int nStatus, nSignal;
    const char* err;
  } cases[] = {
      {EBrokenOutput::FullDevice, false, 1, 0,
       "tallo-eval: write error: No space left on device\n"},
      {EBrokenOutput::PipeNobodyReads, true, 1, 0, "tallo-eval: write error: Broken pipe\n"},
      {EBrokenOutput::PipeNobodyReads, false, -1, SIGPIPE, ""},
  };
  for (const auto& c : cases) {
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--trace"}}) {
      const CBrokenRun run = RunEvalIntoBrokenOutput(c.where, c.bIgnoreSigpipe, CAP, args);
      SCOPED_TRACE(c.err + std::string(args.empty() ? "" : " --trace"));
      EXPECT_EQ(run.nStatus, c.nStatus);
      EXPECT_EQ(run.nSignal, c.nSignal);
      EXPECT_LT(run.nFed, CAP / 16);
      // The trace's steps may come before the failed write.
      if (args.empty())
        EXPECT_EQ(run.strErr, c.err);
      else
        EXPECT_TRUE(run.strErr.ends_with(c.err)) << run.strErr.substr(0, 200);
    }
  }
  // The help and the answers to arguments are output too.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"1+1", "2"}}) {
    const CBrokenRun run = RunEvalIntoBrokenOutput(EBrokenOutput::FullDevice, false, 0, args);
    EXPECT_EQ(run.nStatus, 1) << args[0];
    EXPECT_EQ(run.strErr, "tallo-eval: write error: No space left on device\n") << args[0];
  }
}

// prlimit (util-linux) runs tallo-eval with its address space bounded. Under
// AddressSanitizer, which reserves terabytes of it, the bound means nothing.
constexpr const char* PRLIMIT = "/usr/bin/prlimit";
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

CRun RunEvalWithin(std::size_t nBytes, const std::string& input) {
  return RunEval({"--as=" + std::to_string(nBytes), TALLO_EVAL}, input, {}, PRLIMIT);
}

TEST(TalloEval, OutOfMemoryOnALongLineIsOneLineAndStatusOne) {
  if (SANITIZED) GTEST_SKIP() << "AddressSanitizer";
  if (!std::filesystem::exists(PRLIMIT)) GTEST_SKIP() << "no " << PRLIMIT;
  // A line of 64 MiB digits, held as UTF-16 too, does not fit in 100 MB; the line
  // before it is answered.
  const CRun run = RunEvalWithin(100000000, "1+1\n" + std::string(64 << 20, '1') + "\n2+2\n");
  EXPECT_EQ(run.nStatus, 1);
  EXPECT_EQ(run.strOut, "2\n");
  EXPECT_EQ(run.strErr, "tallo-eval: out of memory\n");
}

TEST(TalloEval, ShortOfMemoryTheAnswersAreWholeOrTheRunSaysSo) {
  if (SANITIZED) GTEST_SKIP() << "AddressSanitizer";
  if (!std::filesystem::exists(PRLIMIT)) GTEST_SKIP() << "no " << PRLIMIT;
  // Within each bound the buffers, the answers, a thread for the chunks or the
  // copies of a long line may not fit: either every answer comes, or those before the
  // failure and one line.
  std::string input, out;
  for (int n = 1; n <= 300000; ++n) {
    input += std::to_string(n) + "*2\n";
    out += std::to_string(2 * n) + "\n";
  }
  for (int n = 0; n < 500000; ++n) input += "1+";
  input += "1\n3*3\n";
  out += "500001\n9\n";
  int nWhole = 0, nShort = 0;
  for (std::size_t nMb = 5; nMb <= 24; ++nMb) {
    const CRun run = RunEvalWithin(nMb * 1000000, input);
    SCOPED_TRACE(std::to_string(nMb) + " MB");
    if (run.nStatus == 0) {
      ++nWhole;
      EXPECT_EQ(run.strOut, out);
      EXPECT_EQ(run.strErr, "");
    } else {
      ++nShort;
      EXPECT_EQ(run.nStatus, 1) << run.strErr;
      EXPECT_EQ(run.strErr, "tallo-eval: out of memory\n");
      EXPECT_TRUE(out.starts_with(run.strOut));
    }
  }
  // The bounds reach from too little to enough.
  EXPECT_GT(nWhole, 0);
  EXPECT_GT(nShort, 0);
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
            "not an expression: 2(3)\n"
            "why: '(' at 2 follows an operand without an operator: 2(3)\n");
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

// "ans" is the answer of the expression before; a negative one goes in as a group, and
// Error or Overflow leave it without a value, as does the start of the run.
TEST(TalloEval, AnsIsThePreviousAnswerInArgumentsAndLines) {
  const std::vector<std::string> expressions = {"ans",   "2+3",   "ans*2", "ans-20", "ans^2",
                                                "-5",    "2*ans", "1/0",   "ans",    "1/3",
                                                "ans*3", "7-",    "ans",   "answer"};
  const std::string answers =
      "Error\n5\n10\n-10\n100\n-5\n-10\nOverflow\nError\n0.3333333333\n0.9999999999\n"
      "Error\nError\nError\n";
  std::vector<std::string> args = {"--"};
  std::string lines;
  for (const auto& expression : expressions) {
    args.push_back(expression);
    lines += expression + "\n";
  }
  EXPECT_EQ(RunEval(args).strOut, answers);
  EXPECT_EQ(RunEval({}, lines).strOut, answers);
}

TEST(TalloEval, ASymbolNamedAnsWinsAndAValueMayUseAns) {
  EXPECT_EQ(RunEval({"--define", "ans=7", "--", "-5", "ans*2"}).strOut, "-5\n14\n");
  EXPECT_EQ(RunEval({"--define", "twice=ans*2"}, "-3\ntwice\ntwice\n").strOut, "-3\n-6\n-12\n");
}

TEST(TalloEval, TraceTellsWhyAnsHasNoValue) {
  const struct {
    const char* pszBefore;
    const char* pszWhy;
  } cases[] = {
      {nullptr, "why: 'ans' at 3 has no value yet: 1+ans\n"},
      {"1/0", "why: 'ans' at 3 has no value: the last result was Overflow: 1+ans\n"},
      {"2+", "why: 'ans' at 3 has no value: the last result was Error: 1+ans\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--trace", "--"};
    if (c.pszBefore != nullptr) args.push_back(c.pszBefore);
    args.push_back("1+ans");
    const CRun run = RunEval(args);
    EXPECT_TRUE(run.strOut.ends_with("Error\n")) << run.strOut;
    EXPECT_TRUE(run.strErr.ends_with(c.pszWhy)) << run.strErr;
  }
}

// pi is known without symbols; a number beside a name is Error, and --trace shows the form
// meant.
TEST(TalloEval, PiIsANameAndANumberMayNotTouchAName) {
  const CRun run = RunEval({"--define", "g=9.81", "--", "2*pi", "2pi", "g2", "2*g2*g", "pi"});
  EXPECT_EQ(run.strOut, "6.2831853072\nError\nError\nError\n3.1415926536\n");
  EXPECT_EQ(run.nStatus, 0);
  const CRun trace = RunEval({"--trace", "--define", "g=9.81", "--", "2*pi", "1+g2"});
  EXPECT_EQ(trace.strErr,
            "expression: 2*pi\n"
            "symbols replaced: 2*3.141592653590\n"
            "* reduced: 6.283185307180\n"
            "expression: 1+g2\n"
            "why: 'g' at 3 stands right before a number; write 'g*2': 1+g2\n");
}

TEST(TalloEval, InvalidUtf8LineIsAnsweredAndNamed) {
  const CRun run = RunEval({}, "1+1\n\xff\xfe\n2+2\n\xc0\xaf\n");
  EXPECT_EQ(run.strOut, "2\nError\n4\nError\n");
  EXPECT_NE(run.strErr.find("line 2"), std::string::npos) << run.strErr;
  EXPECT_NE(run.strErr.find("line 4"), std::string::npos) << run.strErr;
  EXPECT_EQ(run.nStatus, 1);
}

// Lines are counted across the whole input, however it is split for reading and answering
// (chunks read and answered side by side): each line that is not valid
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

// Any text can name a symbol, digits and operators too: lines that look like plain
// arithmetic still get their symbols.
TEST(TalloEval, SymbolsNamedByDigitsOrOperatorsAreReplaced) {
  EXPECT_EQ(RunEval({"--define", "2=3", "2+2"}).strOut, "6\n");
  EXPECT_EQ(RunEval({"--define", "2=3"}, "2*2\n12\n").strOut, "9\n13\n");  // the 2 in 12 too
  EXPECT_EQ(RunEval({"--define", "+=*"}, "3+4\n").strOut, "12\n");
  EXPECT_EQ(RunEval({"--define", "x=4"}, "3 + 4\n3+x\n").strOut, "7\n7\n");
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

// --decimal-comma reads ',' (and '.') as the decimal mark in expressions and --define
// values, given before the option or after it, and writes every result with ','; "ans"
// takes the result's value. Without it a comma is no decimal mark.
TEST(TalloEval, DecimalCommaReadsAndWritesTheComma) {
  const CRun run =
      RunEval({"--define", "r=2,5", "--decimal-comma", "--define=h=0,5", "--", "3,5+1,25", "1.5*2",
               "r*2+h", "ans/4", "-1/8", "sqrt(6,25)", "1/0", "7-"});
  EXPECT_EQ(run.strOut, "4,75\n3\n5,5\n1,375\n-0,125\n2,5\nOverflow\nError\n");
  EXPECT_EQ(run.nStatus, 0);
  EXPECT_EQ(RunEval({"--decimal-comma"}, "2,5\nans*2\n0,1+0,2\n").strOut, "2,5\n5\n0,3\n");
  EXPECT_EQ(RunEval({"3,5", "2.5"}).strOut, "Error\n2.5\n");
  // The trace shows the engine's working text, with points.
  EXPECT_EQ(RunEval({"--decimal-comma", "--trace", "1,5*2"}).strErr,
            "expression: 1.5*2\n* reduced: 3.000000000000\n");
}

// Many chunks, answered side by side: each line read and answered with the comma.
TEST(TalloEval, DecimalCommaAnswersALargeInput) {
  std::string input, expected;
  for (int n = 0; n < 20000; ++n) {
    input += std::to_string(n) + ",5*3\n";
    expected += std::to_string(3 * n + 1) + ",5\n";
  }
  const CRun run = RunEval({"--decimal-comma"}, input);
  EXPECT_EQ(run.nStatus, 0);
  EXPECT_TRUE(run.strOut == expected) << run.strOut.substr(0, 200);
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

// A symbol that the table could not take whole never gives a number: using it is Error
// with the reason, and the run names those symbols once and ends with status 1, its
// answers all given.
TEST_F(TalloEvalSymbols, SymbolsCutOrDroppedAreErrorsAndNamedOnce) {
  const std::u16string strLong(SYMBOL_FIELD_LEN, u'1');
  std::u16string strFile = u"\uFEFFg\r\n9.81\r\n\r\nv\r\n" + strLong + u"\r\n\r\n";
  for (std::uint32_t i = 2; i < MAX_SYMBOLS; ++i) strFile += u"s\r\n1\r\n\r\n";
  strFile += u"pi\r\n3\r\n\r\n";
  std::string strBytes;
  for (const char16_t unit : strFile) {
    strBytes += static_cast<char>(unit & 0xFF);
    strBytes += static_cast<char>(unit >> 8);
  }
  const auto path = m_dir / "symbols.txt";
  WriteBytes(path, strBytes);

  const CRun run =
      RunEval({"--symbols", path.string(), "--", "2*g", "v+1", "2*pi", "s", "g*v"}, "");
  EXPECT_EQ(run.strOut, "19.62\nError\nError\n1\nError\n");
  EXPECT_EQ(run.strErr,
            "tallo-eval: symbol 'v' cannot be used: its value in the symbols file is longer "
            "than 79 characters\n"
            "tallo-eval: symbol 'pi' was dropped: the symbols file holds more than 1000 "
            "symbols\n");
  EXPECT_EQ(run.nStatus, 1);

  const CRun trace = RunEval({"--trace", "--symbols", path.string(), "--", "v+1", "2*pi"});
  EXPECT_NE(trace.strErr.find("why: 'v' at 1 cannot be used: its value in the symbols file is "
                              "longer than 79 characters: v+1\n"),
            std::string::npos)
      << trace.strErr;
  EXPECT_NE(trace.strErr.find("why: 'pi' at 3 was dropped: the symbols file holds more than "
                              "1000 symbols: 2*pi\n"),
            std::string::npos)
      << trace.strErr;
}

// A symbols file whose coding had to be guessed still gives its values, lines and "ans" as
// ever, and standard error says once how it was read.
TEST_F(TalloEvalSymbols, AGuessedCodingIsToldOnceAndAnswersStayRight) {
  const std::filesystem::path path = m_dir / "latin1.txt";
  WriteBytes(path, "g\r\n9.81\r\nm/s\xB2\r\nh\r\n2*g\r\n\r\n");
  const CRun run = RunEval({"--symbols", path.string(), "h+g", "ans*2"});
  EXPECT_EQ(run.nStatus, 0);
  EXPECT_EQ(run.strOut, "29.43\n58.86\n");
  EXPECT_EQ(run.strErr, "tallo-eval: the coding of the symbols file '" + path.string() +
                            "' could not be told for sure: it was read as Latin-1\n");
  const CRun lines = RunEval({"--symbols", path.string()}, "g\nh\n");
  EXPECT_EQ(lines.strOut, "9.81\n19.62\n");
  EXPECT_EQ(lines.strErr, run.strErr);
}

}  // namespace

namespace {

TEST(TalloEval, FunctionsPercentAndFactorialWithTheirSteps) {
  const CRun run = RunEval({"--", "sqrt(2)", "ln(10)", "7!", "19.99*3+7%", "sqrt 2", "sqrt(-1)"});
  EXPECT_EQ(run.strOut, "1.4142135624\n2.302585093\n5040\n64.1679\nError\nOverflow\n");
  EXPECT_EQ(run.nStatus, 0);
  const CRun trace = RunEval({"--trace", "--", "50+10%", "sqrt(-1)"});
  EXPECT_EQ(trace.strErr,
            "expression: 50+10%\n"
            "% of 50 read: 55.000000000000\n"
            "expression: sqrt(-1)\n"
            "why: sqrt of a negative number at 1: sqrt(-1)\n");
}

// The angle mode: an option, else the window's saved one, else degrees; a settings
// file that cannot be read as one gives degrees and no failure.
TEST(TalloEval, TakesTheAngleModeFromItsOptionOrTheWindowsSettings) {
  const std::filesystem::path config = std::filesystem::path(::testing::TempDir()) / "eval-config";
  std::filesystem::remove_all(config);
  std::filesystem::create_directories(config / "tallo");
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + config.string()};
  const auto answer = [&](const std::vector<std::string>& options) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--", "sin(30)", "asin(1)"});
    const CRun run = RunEval(args, "", env);
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    return run.strOut;
  };
  const std::string degrees = "0.5\n90\n", radians = "-0.9880316241\n1.5707963268\n";
  EXPECT_EQ(answer({}), degrees);
  EXPECT_EQ(answer({"--radians"}), radians);
  const std::filesystem::path ini = config / "tallo" / "tallo.ini";
  const struct {
    const char* content;
    const std::string& expected;
  } files[] = {
      {"[window]\nangle=radians\n[calculator]\nangle=radians\n", radians},
      {"[calculator]\r\n  angle = radians \r\n", radians},
      {"[calculator]\nangle=degrees\n", degrees},
      {"[window]\nangle=radians\n", degrees},
      {"[calculator]\nangle=gradians\n", degrees},
      {"\xff\xfe\x00garbage[calculator\nangle", degrees},
  };
  for (const auto& file : files) {
    WriteBytes(ini, file.content);
    EXPECT_EQ(answer({}), file.expected) << file.content;
  }
  WriteBytes(ini, "[calculator]\nangle=radians\n");
  EXPECT_EQ(answer({"--degrees"}), degrees);
  // Without XDG_CONFIG_HOME, the file is in ~/.config.
  const CRun home = RunEval({"--", "sin(30)"}, "", {"XDG_CONFIG_HOME=", "HOME=" + config.string()});
  EXPECT_EQ(home.strOut, "0.5\n");
  std::filesystem::create_directories(config / ".config" / "tallo");
  WriteBytes(config / ".config" / "tallo" / "tallo.ini", "[calculator]\nangle=radians\n");
  EXPECT_EQ(RunEval({"--", "sin(30)"}, "", {"XDG_CONFIG_HOME=", "HOME=" + config.string()}).strOut,
            "-0.9880316241\n");
  // Unreadable: a directory in the file's place.
  std::filesystem::remove(ini);
  std::filesystem::create_directory(ini);
  EXPECT_EQ(answer({}), degrees);
  std::filesystem::remove_all(config);
}

}  // namespace
