// The worker pool: every job once, work started from inside work, what a job
// raises, stopping, and the size a one-processor affinity mask gives.
#include "WorkerPool.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

using ThreadId = decltype(std::this_thread::get_id());

TEST(WorkerPool, RunsEveryJobOnceAlsoFromInsideAJob) {
    for (const int threads : {1, 4}) {
        WorkerPool pool(threads);
        constexpr std::size_t kOuter = 40, kInner = 25;
        std::vector<std::atomic<int>> ran(kOuter * kInner);
        pool.Run(kOuter, 8, [&](std::size_t outer) {
            pool.Run(kInner, 8, [&](std::size_t inner) { ++ran[outer * kInner + inner]; });
        });
        for (std::size_t k = 0; k < ran.size(); ++k) ASSERT_EQ(ran[k].load(), 1) << threads << " threads, job " << k;
    }
}

TEST(WorkerPool, RaisesWhatTheLowestFailingJobRaisedAsOnOneThread) {
    WorkerPool pool(4);
    for (const int width : {1, 5}) {
        std::vector<std::atomic<int>> ran(1000);
        try {
            pool.Run(ran.size(), width, [&](std::size_t k) {
                ++ran[k];
                if (k == 300 || k == 700) throw static_cast<int>(k);
            });
            ADD_FAILURE() << "nothing raised";
        } catch (int job) {
            EXPECT_EQ(job, 300) << width;
        }
        for (std::size_t k = 0; k <= 300; ++k) ASSERT_EQ(ran[k].load(), 1) << width << " wide, job " << k;
    }
}

TEST(WorkerPool, StoppingSkipsJobsNotBegunAndTellsThoseRunning) {
    WorkerPool pool(2);
    std::atomic<int> begun{0};
    WorkerPool::Batch batch = pool.Start(100, 2, [&](std::size_t, std::stop_token stop) {
        ++begun;
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (begun.load() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    batch = {};  // given up: stopped, and waited for
    EXPECT_EQ(begun.load(), 2);

    // With the pool's one thread held by a batch, a second batch waited for
    // is run by the thread that waits.
    WorkerPool one(1);
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    WorkerPool::Batch hold = one.Start(1, 1, [&](std::size_t, std::stop_token) {
        holding = true;
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!holding.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::set<ThreadId> ranOn;
    WorkerPool::Batch waited = one.Start(3, 1, [&](std::size_t, std::stop_token) { ranOn.insert(std::this_thread::get_id()); });
    waited.Wait();
    EXPECT_EQ(ranOn, std::set<ThreadId>{std::this_thread::get_id()});
    release = true;
}

TEST(WorkerPool, AOneProcessorAffinityMaskGivesOneThread) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    const int allowed = AllowedProcessors();
    WorkerPool pool(allowed);
    std::atomic<int> sum{0};
    pool.Run(100, allowed, [&](std::size_t k) { sum += static_cast<int>(k); });
    ::sched_setaffinity(0, sizeof before, &before);
    EXPECT_EQ(allowed, 1);
    EXPECT_EQ(pool.Threads(), 1);
    EXPECT_EQ(sum.load(), 4950);
    EXPECT_EQ(AllowedProcessors(), CPU_COUNT(&before));
}

TEST(WorkerPool, ADetachedJobRunsOnAPoolThreadWhileTheCallerGoesOn) {
    WorkerPool pool(2);
    std::atomic<bool> callerWentOn{false};
    std::atomic<bool> done{false};
    std::atomic<bool> onAnotherThread{false};
    const ThreadId caller = std::this_thread::get_id();
    // The job waits for the caller, which can only go on if RunDetached did not wait.
    pool.RunDetached([&] {
        callerWentOn.wait(false);
        onAnotherThread = std::this_thread::get_id() != caller;
        done = true;
        done.notify_all();
    });
    callerWentOn = true;
    callerWentOn.notify_all();
    done.wait(false);
    EXPECT_TRUE(onAnotherThread);

    // What a detached job raises is dropped; the pool goes on serving.
    pool.RunDetached([] { throw 1; });
    std::atomic<int> ran{0};
    pool.Run(10, 3, [&](std::size_t) { ++ran; });
    EXPECT_EQ(ran.load(), 10);

    // A pool destroyed with a detached job still queued ends all the same.
    for (int round = 0; round < 20; ++round) {
        WorkerPool busy(1);
        std::atomic<bool> release{false};
        busy.RunDetached([&] { release.wait(false); });  // the only thread, held
        busy.RunDetached([] {});                          // queued behind it
        release = true;
        release.notify_all();
    }
}

TEST(WorkerPool, AfterItsThreadsEndedBatchesAreRunByWhoeverWaits) {
    WorkerPool pool(3);
    std::atomic<bool> held{false};
    // A job under way when the threads are asked to end is finished first.
    std::atomic<bool> started{false};
    pool.RunDetached([&] {
        started = true;
        started.notify_all();
        held.wait(false);
    });
    started.wait(false);
    std::thread ender([&] { pool.EndThreads(); });
    held = true;
    held.notify_all();
    ender.join();

    EXPECT_EQ(pool.Threads(), 3);
    const ThreadId caller = std::this_thread::get_id();
    std::vector<ThreadId> ranOn(50);
    pool.Run(ranOn.size(), 4, [&](std::size_t k) { ranOn[k] = std::this_thread::get_id(); });
    for (std::size_t k = 0; k < ranOn.size(); ++k) EXPECT_EQ(ranOn[k], caller) << k;
    std::atomic<int> ran{0};
    WorkerPool::Batch batch = pool.Start(20, 3, [&](std::size_t, std::stop_token) { ++ran; });
    batch.Wait();
    EXPECT_EQ(ran.load(), 20);
    pool.EndThreads();  // a second time changes nothing
}
