#pragma once
// The program's one pool of worker threads: started on first use, as many
// threads as the processors this process may run on (its affinity mask, so
// `taskset` is obeyed), and kept to the end; the programs end its threads
// as they finish (EndSharedThreads), before the process exits. Every piece of work spread over
// threads goes through it, so two loads at once, or work started from inside
// other work, share the same threads rather than each starting its own.
//
// Work comes as a batch of numbered jobs. Jobs are handed out in number
// order, each once, to the pool's threads and to whoever waits for the
// batch: a thread that waits runs the batch's jobs not yet begun rather than
// sleep, so a batch always ends, even when every pool thread is busy (or
// itself waits for a batch started from inside a job).

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

class WorkerPool {
    struct BatchState;

public:
    using Job = std::function<void(std::size_t job, std::stop_token stop)>;

    // A batch running on the pool. Wait() (or the destructor) returns when
    // every job has ended; a batch stopped before that skips the jobs not yet
    // begun, and its jobs see the stop through their stop_token.
    class Batch {
    public:
        Batch() = default;
        Batch(Batch&&) noexcept = default;
        Batch& operator=(Batch&& other) noexcept;
        ~Batch();

        bool Valid() const { return state_ != nullptr; }
        // Asks the jobs to stop: those not yet begun are skipped.
        void RequestStop();
        // Runs the jobs not yet begun on this thread (unless stopped), waits
        // for those running elsewhere, then raises what the job of the lowest
        // number raised, if any did. A batch is waited for once.
        void Wait();

    private:
        friend class WorkerPool;
        void GiveUp() noexcept;  // stops and waits for a batch not waited for
        std::shared_ptr<BatchState> state_;
    };

    // A pool of `threads` threads (at least 1).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The program's pool, started on first use and sized from the affinity mask.
    static WorkerPool& Shared();
    static void EndSharedThreads();

    int Threads() const { return threadCount_; }

    // Asks every thread to stop and waits for it to end; a thread in the
    // middle of a job ends the job first. The pool still works afterwards,
    // on no threads of its own: whoever waits for a batch runs its jobs.
    // Detached jobs not yet begun are dropped.
    void EndThreads();
    // EndThreads() on the program's pool, if it was ever started. Called as
    // a program finishes, while the libraries its jobs used are still all
    // there: threads left asleep into exit() hold thread-local state of
    // those libraries while their static objects are destroyed, and the
    // memory checker's look at every thread's state at exit crashed now and
    // then in a worker's (the dynamic TLS of a library loaded as a plugin).

    // Starts job(0) .. job(count - 1) on at most `width` of the pool's
    // threads at once, the caller going on meanwhile. A job that raises stops
    // the batch (later jobs not begun are skipped); Wait() raises it.
    Batch Start(std::size_t count, int width, Job job);

    // Runs job(0) .. job(count - 1) on the calling thread and at most
    // width - 1 of the pool's threads, and returns when all have ended. What
    // the job of the lowest number raised is raised here, after the jobs
    // begun before have ended; the jobs after it are skipped, so the outcome
    // is the same as of running them one after the other.
    void Run(std::size_t count, int width, const std::function<void(std::size_t job)>& job);

    // Runs job once on one of the pool's threads, the caller going on at
    // once and never waiting for it: for work whose end nobody needs to see,
    // such as letting go of a replaced file. What it raises is dropped; at the
    // program's end, or when the pool is destroyed first, it may not have run.
    void RunDetached(std::function<void()> job);

private:
    void Serve(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<std::shared_ptr<BatchState>> queue_;  // batches with jobs not yet handed out
    std::vector<std::jthread> threads_;
    int threadCount_ = 0;  // threads started, kept after they end
};

// The count of processors the calling thread may run on (its affinity
// mask), at least 1.
int AllowedProcessors();
