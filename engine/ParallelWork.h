#pragma once
// Work spread over several threads: numbered jobs, each done once, by a small
// number of threads made for the run and joined before it returns. Each job
// writes only its own results, so the outcome is the same on one thread as on
// many; the caller puts the results together in job order.

#include <cstddef>
#include <functional>

// Threads used for work from now on (at least 1). The default is the
// machine's count of processors; the program sets the count it may use.
void SetWorkerThreads(int threads);
int WorkerThreads();

// Runs job(0) .. job(count - 1), on up to WorkerThreads() threads (the calling
// thread is one of them). A job must not throw: the caller keeps what a job
// raises with its other results (std::exception_ptr) and raises it in order.
void RunJobs(std::size_t count, const std::function<void(std::size_t job)>& job);
