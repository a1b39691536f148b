/*
 * Sizes parallel work and passes it to the shared pool, steered by two process-wide atomic
 * settings: a thread limit and a small-work switch.
 */
#include "ParallelWork.h"

#include "WorkerPool.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int>& Threads() {
    // Starts at the pool's full size on first use.
    static std::atomic<int> threads{WorkerPool::Shared().Threads()};
    return threads;
}

std::atomic<bool>& SmallWorkSpread() {
    static std::atomic<bool> spread{false};
    return spread;
}

}  // namespace

void SetWorkerThreads(int threads) { Threads() = std::clamp(threads, 1, WorkerPool::Shared().Threads()); }
int WorkerThreads() { return Threads(); }
void SpreadSmallWork(bool spread) { SmallWorkSpread() = spread; }

int ThreadsFor(std::size_t work, std::size_t perThread) {
    if (SmallWorkSpread()) return WorkerThreads();
    // Rounds down: 11 units at 6 per thread give 1, 12 give 2. The max prevents division by zero.
    const std::size_t worth = work / std::max<std::size_t>(1, perThread);
    return static_cast<int>(std::clamp<std::size_t>(worth, 1, static_cast<std::size_t>(WorkerThreads())));
}

void RunJobs(std::size_t count, const std::function<void(std::size_t job)>& job) {
    // Never asks for more threads than jobs.
    WorkerPool::Shared().Run(count, static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(WorkerThreads()), count)),
                             job);
}
