#pragma once
// Work spread over several threads: numbered jobs, each done once, by a small
// number of threads made for the run and joined before it returns. Each job
// writes only its own results, so the outcome is the same on one thread as on
// many; the caller puts the results together in job order.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

// Threads used for work from now on (at least 1). The default is the
// machine's count of processors; the program sets the count it may use.
void SetWorkerThreads(int threads);
int WorkerThreads();

// The threads worth starting for work units of work, each thread taking
// at least perThread of them: between 1 and WorkerThreads(). Small work on
// many threads spends more on starting and meeting them than it saves.
int ThreadsFor(std::size_t work, std::size_t perThread);
// For tests: spread even the smallest work over every worker thread.
void SpreadSmallWork(bool spread);

// Runs job(0) .. job(count - 1), on up to WorkerThreads() threads (the calling
// thread is one of them). A job must not throw: the caller keeps what a job
// raises with its other results (std::exception_ptr) and raises it in order.
void RunJobs(std::size_t count, const std::function<void(std::size_t job)>& job);

// Runs make(k, result) for k = 0 .. count - 1 on worker threads (one for
// every 6 jobs, up to WorkerThreads()) while the
// calling thread hands each result to take(k, result) in order, as soon as it
// is made; at most `ahead` results are held at a time (made, not yet taken).
// While the next result is not made yet, the calling thread makes results
// itself rather than wait. What make raises is raised by this call when its
// result's turn comes; what take raises ends the run at once. Either way the
// workers are stopped and joined first.
template <typename Result>
void RunJobsInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t, Result&)>& make,
                    const std::function<void(std::size_t, Result&)>& take);

template <typename Result>
void RunJobsInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t, Result&)>& make,
                    const std::function<void(std::size_t, Result&)>& take) {
    ahead = std::max<std::size_t>(1, ahead);
    // A thread for every few jobs: short runs of jobs are done on fewer.
    const auto threads = static_cast<std::size_t>(ThreadsFor(count, 6));
    if (threads <= 1 || count <= 2) {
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
    struct Workers {
        Shared& State;
        std::size_t Count;
        std::size_t Ahead;
        std::vector<std::thread> Threads;
        ~Workers() {
            State.Stop.store(true);
            State.Taken.store(Count + Ahead);
            State.Taken.notify_all();
            for (std::thread& thread : Threads) thread.join();
        }
    } workers{shared, count, ahead, {}};
    try {
        for (std::size_t t = 0; t < threads; ++t) workers.Threads.emplace_back(work);
    } catch (const std::system_error&) {
        // The jobs a thread the system refused would have made are made by the others.
    }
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
