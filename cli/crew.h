// Threads that answer chunks of input side by side.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "cli/answerer.h"

// Threads, each with its own answerer, that answer the chunks handed to them: each
// chunk goes to the first thread free. Each chunk's future tells when it is answered,
// so that the answers can be written in the order the chunks were read.
class CCrew {
 public:
  // Starts nThreads threads, each answering like answerer; one that cannot be started
  // is left out.
  CCrew(std::size_t nThreads, const CAnswerer& answerer);

  // How many threads were started.
  std::size_t Size() const { return m_threads.size(); }

  // Has chunk answered, which must stay where it is until the future is ready; the
  // future holds what the answering threw (out of memory).
  std::future<void> Answer(SChunk& chunk);
  // Answers with answerer a chunk that no thread has taken yet. False when there was none.
  bool AnswerOne(CAnswerer& answerer);

 private:
  void Serve(std::stop_token stop, CAnswerer& answerer);

  std::mutex m_mutex;
  std::condition_variable_any m_cvWork;
  // The chunks not yet taken by a thread.
  std::deque<std::packaged_task<void(CAnswerer&)>> m_work;
  // Last, so that the threads are stopped and joined before the rest goes.
  std::vector<std::jthread> m_threads;
};
