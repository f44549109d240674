// Threads that answer chunks of input side by side.
#include "cli/crew.h"

#include <exception>
#include <utility>

CCrew::CCrew(std::size_t nThreads, const CAnswerer& answerer) {
  m_threads.reserve(nThreads);
  for (std::size_t i = 0; i < nThreads; ++i) {
    try {
      // Each thread owns a copy of answerer, so answering needs no lock.
      m_threads.emplace_back(
          [this, copy = answerer](std::stop_token stop) mutable { Serve(stop, copy); });
    } catch (const std::exception&) {
      break;
    }
  }
}

std::future<void> CCrew::Answer(SChunk& chunk) {
  std::packaged_task<void(CAnswerer&)> task(
      [&chunk](CAnswerer& answerer) { answerer.AnswerChunk(chunk); });
  // The future must be taken before the task is moved into the queue.
  std::future<void> answered = task.get_future();
  {
    const std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(task));
  }
  m_cvWork.notify_one();
  return answered;
}

bool CCrew::AnswerOne(CAnswerer& answerer) {
  std::packaged_task<void(CAnswerer&)> task;
  {
    // The lock covers only the taking of the task, so others can queue and take chunks while this
    // one is answered.
    const std::lock_guard lock(m_mutex);
    if (m_work.empty()) return false;
    task = std::move(m_work.front());
    m_work.pop_front();
  }
  task(answerer);
  return true;
}

void CCrew::Serve(std::stop_token stop, CAnswerer& answerer) {
  for (;;) {
    std::packaged_task<void(CAnswerer&)> task;
    {
      std::unique_lock lock(m_mutex);
      // After a stop request the wait still returns true while work is queued, so a thread leaves
      // only once the queue is empty.
      if (!m_cvWork.wait(lock, stop, [this] { return !m_work.empty(); })) return;
      task = std::move(m_work.front());
      m_work.pop_front();
    }
    task(answerer);
  }
}
