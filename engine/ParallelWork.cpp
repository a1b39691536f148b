/*
 * Hands out numbered jobs through one shared counter, so a thread that finishes early simply takes
 * the next job. The thread count and the small-work switch are atomics shared by the whole
 * program.
 */
#include "ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<int>& Threads() {
    // The processor count may be reported as 0 when it is unknown, hence the floor of 1.
    static std::atomic<int> threads{static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
    return threads;
}

std::atomic<bool>& SmallWorkSpread() {
    static std::atomic<bool> spread{false};
    return spread;
}

}  // namespace

void SetWorkerThreads(int threads) { Threads() = std::max(1, threads); }
int WorkerThreads() { return Threads(); }
void SpreadSmallWork(bool spread) { SmallWorkSpread() = spread; }

// With 100 units and 30 per thread, 3 threads are worth starting, if that many are allowed.
int ThreadsFor(std::size_t work, std::size_t perThread) {
    if (SmallWorkSpread()) return WorkerThreads();
    const std::size_t worth = work / std::max<std::size_t>(1, perThread);
    return static_cast<int>(std::clamp<std::size_t>(worth, 1, static_cast<std::size_t>(WorkerThreads())));
}

void RunJobs(std::size_t count, const std::function<void(std::size_t job)>& job) {
    const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(WorkerThreads()), count);
    if (threads <= 1) {
        for (std::size_t k = 0; k < count; ++k) job(k);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each increment yields a different number, so no job runs twice.
        for (std::size_t k = next++; k < count; k = next++) job(k);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    // A thread the system refuses leaves its share to the others.
    try {
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    for (std::thread& helper : helpers) helper.join();
}
