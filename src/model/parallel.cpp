/*
 * Runs numbered tasks on a few threads that take task numbers from a shared atomic counter, with
 * the caller's thread taking part as worker 0.
 */
#include "model/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace lumvek {

int ParallelWorkers(int tasks) {
  const int cores = std::max(1, int(std::thread::hardware_concurrency()));
  // Example: 100 tasks on 32 cores use 16 threads; 3 tasks on 8 cores use 3.
  return std::clamp(tasks, 1, std::min(cores, 16));
}

void RunInParallel(int tasks, const std::function<void(int worker, int task)>& work) {
  if (tasks <= 0) return;
  const int workers = ParallelWorkers(tasks);
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex errorLock;
  auto run = [&](int worker) {
    try {
      // After any failure, workers stop taking new tasks but finish the one in hand.
      for (int task = next++; task < tasks && !failed; task = next++) work(worker, task);
    } catch (...) {
      std::lock_guard lock(errorLock);
      if (!error) error = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(workers - 1);
  for (int worker = 1; worker < workers; ++worker) {
    try {
      threads.emplace_back(run, worker);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the others take the tasks
    }
  }
  // The caller works too, so all tasks run even when no extra thread could be started.
  run(0);
  for (std::thread& thread : threads) thread.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace lumvek
