/*
 * Tests RunInParallel, which calls a function with a worker index and a task index. Each task must
 * run exactly once for task counts from zero upward. A worker index must never run two tasks at
 * the same time. An exception from one task stops the remaining work and is rethrown in the
 * caller.
 */
#include "model/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace lumvek {
namespace {

TEST(RunInParallelTest, RunsEveryTaskOnceWithItsWorkersScratchUnshared) {
  for (int tasks : {0, 1, 2, 7, 1000}) {
    std::vector<std::atomic<int>> runs(tasks);
    const int workers = ParallelWorkers(tasks);
    std::vector<std::atomic<int>> busy(workers);
    std::atomic<bool> shared{false};
    RunInParallel(tasks, [&](int worker, int task) {
      ASSERT_GE(worker, 0);
      ASSERT_LT(worker, workers);
      // busy counts the tasks running under each worker index; finding it above zero on entry
      // means two tasks would share that worker's scratch at once.
      if (busy[worker]++ != 0) shared = true;
      ++runs[task];
      --busy[worker];
    });
    for (int task = 0; task < tasks; ++task) EXPECT_EQ(runs[task], 1) << tasks << " tasks, task " << task;
    EXPECT_FALSE(shared) << tasks << " tasks";
  }
}

TEST(RunInParallelTest, AThrowingTaskStopsTheOthersAndThrowsInTheCaller) {
  std::atomic<int> started{0};
  EXPECT_THROW(RunInParallel(200,
                             [&](int, int task) {
                               ++started;
                               if (task == 3) throw std::runtime_error("task 3");
                               std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             }),
               std::runtime_error);
  // With 200 tasks sleeping one millisecond each, fewer than 100 starts shows new tasks stopped
  // being handed out soon after task 3 threw.
  EXPECT_LT(started.load(), 100);
}

}  // namespace
}  // namespace lumvek
