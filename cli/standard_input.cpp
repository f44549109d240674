// Answering standard input: line by line, or in chunks side by side.
#include "cli/standard_input.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "cli/answerer.h"
#include "cli/crew.h"
#include "cli/input.h"

namespace {

// The size of a chunk of input: large enough that handing it to a thread costs little
// beside answering it, small enough that the threads share the last chunks evenly.
constexpr std::size_t CHUNK = 1 << 15;
// Chunks read ahead for each thread, so that a thread finds the next one waiting.
constexpr std::size_t CHUNKS_AHEAD = 1;

// A trace keeps each line's steps before the next line's, and a terminal wants each
// answer as soon as its line is typed: each line is answered and written before the
// next is read.
bool AnswerLineByLine(CInput& input, CAnswerer& answerer, COutput& output) {
  answerer.SetChained(true);
  std::string lines;
  std::size_t nLine = 1;
  while (output.Error() == 0 && input.ReadLines(0, lines)) {
    std::string_view rest = lines;
    for (auto lf = rest.find('\n'); lf != std::string_view::npos && output.Error() == 0;
         lf = rest.find('\n')) {
      answerer.Answer(LineText(rest.substr(0, lf + 1)), "line", nLine++);
      answerer.Emit(output);
      rest.remove_prefix(lf + 1);
    }
  }
  return answerer.BadInput();
}

// Answers the input a chunk at a time. Chunks in which no line names "ans" are
// answered side by side, one thread per core: the crew's, and this one while it waits
// for an answer to write. The next chunks are read meanwhile; the answers are written
// in the order of the input. A chunk that may use "ans" is answered here, line after line,
// once every chunk before it is written and its last answer known.
class CChunkedAnswers {
 public:
  CChunkedAnswers(std::span<const SymbolText> symbols, CAnswerer& answerer, COutput& output)
      : m_answerer(answerer), m_output(output), m_bAnsEverywhere(ValuesHoldAns(symbols)) {}

  // Returns true when some line was not valid UTF-8.
  bool Run(CInput& input) {
    // The chunk being read, in the memory of one written before.
    SChunk chunk;
    try {
      while (m_output.Error() == 0 && input.ReadLines(CHUNK, chunk.strLines)) {
        const bool bChained = m_bAnsEverywhere || MayUseAns(chunk.strLines);
        // An input of one chunk is answered before threads would have started.
        if (!m_crew && !bChained && !input.Ended())
          m_crew.emplace(std::clamp(std::thread::hardware_concurrency(), 1u, 16u) - 1, m_answerer);
        if (bChained || !m_crew || m_crew->Size() == 0) {
          WriteWaiting();
          m_answerer.SetChained(bChained);
          m_answerer.SetPrevious(m_strLast);
          m_answerer.AnswerChunk(chunk);
          Write(chunk);
          continue;
        }
        SWaiting& waiting = m_waiting.emplace_back(std::move(chunk));
        waiting.answered = m_crew->Answer(waiting.chunk);
        chunk = {};
        if (m_waiting.size() > CHUNKS_AHEAD * m_crew->Size()) chunk = WriteFirst();
      }
    } catch (const std::bad_alloc&) {
      // What was answered before is written all the same.
      if (!m_bLost) WriteWaiting();
      throw;
    }
    WriteWaiting();
    return m_bBadInput;
  }

 private:
  struct SWaiting {
    SChunk chunk;
    std::future<void> answered;
  };

  // Waits for the first chunk handed to the crew, writes it and returns it.
  SChunk WriteFirst() {
    std::future<void>& answered = m_waiting.front().answered;
    // Meanwhile this thread answers too.
    m_answerer.SetChained(false);
    while (answered.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           m_crew->AnswerOne(m_answerer)) {
    }
    try {
      answered.get();
    } catch (const std::bad_alloc&) {
      // Out of memory while answering it: the answers after it are not written.
      m_bLost = true;
      throw;
    }
    SChunk chunk = std::move(m_waiting.front().chunk);
    m_waiting.pop_front();
    Write(chunk);
    return chunk;
  }

  void WriteWaiting() {
    // A chunk without a future could not be handed over, for want of memory; it is
    // the last.
    while (!m_waiting.empty() && m_waiting.front().answered.valid()) WriteFirst();
  }

  void Write(const SChunk& chunk) {
    WriteBadItems(chunk.badItems, m_nLine);
    m_bBadInput = m_bBadInput || !chunk.badItems.empty();
    m_output.Write(chunk.strOut);
    m_nLine += chunk.nLines;
    m_strLast = chunk.strLast;
  }

  CAnswerer& m_answerer;
  COutput& m_output;
  const bool m_bAnsEverywhere;
  // The number of the first line not yet written, and the answer of the line before.
  std::size_t m_nLine = 1;
  std::u16string m_strLast;
  bool m_bBadInput = false;
  // Out of memory while the crew answered a chunk.
  bool m_bLost = false;
  // The chunks handed to the crew and not yet written, in the order they were read.
  std::deque<SWaiting> m_waiting;
  // After the chunks, so that its threads end before the chunks go.
  std::optional<CCrew> m_crew;
};

}  // namespace

bool AnswerStandardInput(std::span<const SymbolText> symbols, bool bTrace, EAngleMode eAngleMode,
                         EDecimalMark eDecimalMark, COutput& output, int& nReadError) {
  CAnswerer answerer(symbols, bTrace, eAngleMode, eDecimalMark);
  CInput input;
  const bool bBadInput = bTrace || ::isatty(STDIN_FILENO) == 1
                             ? AnswerLineByLine(input, answerer, output)
                             : CChunkedAnswers(symbols, answerer, output).Run(input);
  nReadError = input.ReadError();
  return bBadInput;
}
