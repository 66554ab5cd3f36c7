#pragma once
// Work spread over the machine's cores, for the few steps that are slow on a
// big board (the connectivity index, the design rule check). The tasks must
// not write to anything they share.
#include <functional>

namespace lumvek {

// How many threads RunInParallel uses for the given number of tasks: at most
// one per core and per task, at least one.
int ParallelWorkers(int tasks);

// Calls work(worker, task) for task 0..tasks−1, each once, on ParallelWorkers()
// threads, the calling thread being worker 0. Each worker takes the next task
// in order as soon as it is free, so a worker's own scratch (indexed by worker)
// is never used by two tasks at once. Returns when every task is done; the
// first exception a task throws is thrown again here, once all have stopped.
void RunInParallel(int tasks, const std::function<void(int worker, int task)>& work);

}  // namespace lumvek
