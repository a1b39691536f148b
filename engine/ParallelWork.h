#pragma once
// Work spread over several threads: numbered jobs, each done once, on the
// program's worker pool, all ended before the call returns. Each job
// writes only its own results, so the outcome is the same on one thread as on
// many; the caller puts the results together in job order.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "WorkerPool.h"

// Threads used for work from now on (at least 1, at most the pool's). The
// default is the count of processors the program may run on.
void SetWorkerThreads(int threads);
int WorkerThreads();

// The threads worth starting for work units of work, each thread taking
// at least perThread of them: between 1 and WorkerThreads(). Small work on
// many threads spends more on starting and meeting them than it saves.
int ThreadsFor(std::size_t work, std::size_t perThread);
// For tests: spread even the smallest work over every worker thread.
void SpreadSmallWork(bool spread);

// Runs job(0) .. job(count - 1), on up to WorkerThreads() threads (the calling
// thread is one of them). What the job of the lowest number raises is raised
// here, and the jobs after it are skipped, as on one thread.
void RunJobs(std::size_t count, const std::function<void(std::size_t job)>& job);

// Runs make(k, result) for k = 0 .. count - 1 on `workers` worker threads
// (0: one for every 6 jobs, up to WorkerThreads(); below 0: none) while the
// calling thread hands each result to take(k, result) in order, as soon as it
// is made; at most `ahead` results are held at a time (made, not yet taken).
// While the next result is not made yet, the calling thread makes results
// itself rather than wait. What make raises is raised by this call when its
// result's turn comes; what take raises ends the run at once. Either way the
// workers are stopped and waited for first.
template <typename Result>
void RunJobsInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t, Result&)>& make,
                    const std::function<void(std::size_t, Result&)>& take, int workers = 0);

template <typename Result>
void RunJobsInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t, Result&)>& make,
                    const std::function<void(std::size_t, Result&)>& take, int workers) {
    ahead = std::max<std::size_t>(1, ahead);
    // A thread for every few jobs: short runs of jobs are done on fewer.
    const auto threads = static_cast<std::size_t>(workers > 0 ? workers : ThreadsFor(count, 6));
    if (workers < 0 || (workers == 0 && threads <= 1) || count <= 2) {
        Result result;
        for (std::size_t k = 0; k < count; ++k) {
            make(k, result);
            take(k, result);
        }
        return;
    }
    struct Slot {
        Result Made;
        std::exception_ptr Failure;
        std::atomic<std::size_t> Done{0};  // 1 + the job it holds, 0: none
    };
    struct Shared {
        std::unique_ptr<Slot[]> Slots;
        std::atomic<std::size_t> Next{0};   // the next job to make
        std::atomic<std::size_t> Taken{0};  // jobs taken so far
        std::atomic<bool> Stop{false};
    } shared;
    shared.Slots.reset(new Slot[ahead]);
    // Makes job k into its slot; false when there is none left to make.
    auto makeOne = [&](std::size_t k) {
        Slot& slot = shared.Slots[k % ahead];
        try {
            make(k, slot.Made);
        } catch (...) {
            slot.Failure = std::current_exception();
        }
        slot.Done.store(k + 1, std::memory_order_release);
        slot.Done.notify_all();
    };
    auto work = [&] {
        while (!shared.Stop.load()) {
            const std::size_t k = shared.Next.fetch_add(1);
            if (k >= count) return;
            for (std::size_t taken = shared.Taken.load(); k >= taken + ahead && !shared.Stop.load();
                 taken = shared.Taken.load()) {
                shared.Taken.wait(taken);
            }
            if (shared.Stop.load()) return;
            makeOne(k);
        }
    };
    // The workers run on the pool; when this ends (normally or by what take
    // raised) they are stopped, and those not begun yet never start.
    struct Workers {
        Shared& State;
        std::size_t Count;
        std::size_t Ahead;
        WorkerPool::Batch Batch;
        ~Workers() {
            State.Stop.store(true);
            State.Taken.store(Count + Ahead);
            State.Taken.notify_all();
            Batch.RequestStop();
            Batch.Wait();
        }
    } running{shared, count, ahead, {}};
    running.Batch = WorkerPool::Shared().Start(threads, static_cast<int>(threads),
                                               [&work](std::size_t, std::stop_token) { work(); });
    for (std::size_t k = 0; k < count; ++k) {
        Slot& slot = shared.Slots[k % ahead];
        while (slot.Done.load(std::memory_order_acquire) != k + 1) {
            std::size_t next = shared.Next.load();
            if (next < count && next < k + ahead && shared.Next.compare_exchange_weak(next, next + 1)) {
                makeOne(next);
                continue;
            }
            const std::size_t seen = slot.Done.load(std::memory_order_acquire);
            if (seen != k + 1) slot.Done.wait(seen, std::memory_order_acquire);
        }
        if (slot.Failure) std::rethrow_exception(slot.Failure);
        take(k, slot.Made);
        shared.Taken.store(k + 1);
        if ((k + 1) % std::max<std::size_t>(1, ahead / 4) == 0 || k + 1 == count) shared.Taken.notify_all();
    }
}
