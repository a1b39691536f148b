#include "WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <system_error>

struct WorkerPool::BatchState {
    WorkerPool* Pool = nullptr;
    Job Work;
    std::size_t Count = 0;
    int Width = 1;    // pool threads on it at once, at most
    int Helpers = 0;  // pool threads on it now (under the pool's lock)
    std::atomic<std::size_t> Next{0};   // the next job to hand out
    std::atomic<std::size_t> Ended{0};  // jobs ended or skipped
    std::stop_source Stop;
    std::mutex FailureMutex;
    std::size_t FailedJob = std::numeric_limits<std::size_t>::max();
    std::exception_ptr Failure;
    bool Waited = false;

    bool Open() const { return Next.load(std::memory_order_relaxed) < Count; }

    // Hands out the next job and runs it here (or skips it when the batch
    // was stopped); false when every job was handed out.
    bool RunNext() {
        const std::size_t k = Next.fetch_add(1);
        if (k >= Count) return false;
        if (!Stop.stop_requested()) {
            try {
                Work(k, Stop.get_token());
            } catch (...) {
                {
                    const std::lock_guard<std::mutex> lock(FailureMutex);
                    if (k < FailedJob) {
                        FailedJob = k;
                        Failure = std::current_exception();
                    }
                }
                Stop.request_stop();
            }
        }
        if (Ended.fetch_add(1) + 1 == Count) Ended.notify_all();
        return true;
    }
};

int AllowedProcessors() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

WorkerPool::WorkerPool(int threads) {
    threads = std::max(1, threads);
    threads_.reserve(static_cast<std::size_t>(threads));
    try {
        for (int t = 0; t < threads; ++t) threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the work is shared among those there are.
        if (threads_.empty()) throw;
    }
    threadCount_ = static_cast<int>(threads_.size());
}

WorkerPool::~WorkerPool() { EndThreads(); }

void WorkerPool::EndThreads() {
    for (std::jthread& thread : threads_) thread.request_stop();
    for (std::jthread& thread : threads_) {
        // A job that ends its own pool's threads cannot wait for itself.
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    }
}

namespace {
std::atomic<WorkerPool*> sharedPool{nullptr};
}  // namespace

WorkerPool& WorkerPool::Shared() {
    // Never destroyed: work may still be waited for while other objects of
    // static lifetime are destroyed (by then on the waiting thread alone).
    static WorkerPool* pool = [] {
        auto* made = new WorkerPool(AllowedProcessors());
        sharedPool.store(made);
        return made;
    }();
    return *pool;
}

void WorkerPool::EndSharedThreads() {
    if (WorkerPool* pool = sharedPool.load()) pool->EndThreads();
}

void WorkerPool::Serve(std::stop_token stop) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        std::shared_ptr<BatchState> batch;
        const bool woken = wake_.wait(lock, stop, [&] {
            // Batches whose jobs were all handed out leave the queue here.
            std::erase_if(queue_, [](const std::shared_ptr<BatchState>& b) { return !b->Open(); });
            for (const std::shared_ptr<BatchState>& b : queue_) {
                if (b->Helpers < b->Width) {
                    batch = b;
                    return true;
                }
            }
            return false;
        });
        // A pool being destroyed ends its threads even while batches wait:
        // only detached jobs can still be queued then, and they are dropped.
        if (!woken || stop.stop_requested()) return;
        ++batch->Helpers;
        lock.unlock();
        while (!stop.stop_requested() && batch->RunNext()) {
        }
        lock.lock();
        --batch->Helpers;
    }
}

WorkerPool::Batch WorkerPool::Start(std::size_t count, int width, Job job) {
    auto state = std::make_shared<BatchState>();
    state->Pool = this;
    state->Work = std::move(job);
    state->Count = count;
    state->Width = std::max(1, width);
    Batch batch;
    batch.state_ = state;
    if (count == 0) return batch;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(state);
    }
    const std::size_t wanted = std::min<std::size_t>(count, static_cast<std::size_t>(state->Width));
    if (wanted >= static_cast<std::size_t>(threadCount_)) {
        wake_.notify_all();
    } else {
        for (std::size_t k = 0; k < wanted; ++k) wake_.notify_one();
    }
    return batch;
}

void WorkerPool::Run(std::size_t count, int width, const std::function<void(std::size_t job)>& job) {
    if (width <= 1 || count <= 1) {
        for (std::size_t k = 0; k < count; ++k) job(k);
        return;
    }
    Batch batch = Start(count, width - 1, [&job](std::size_t k, std::stop_token) { job(k); });
    batch.Wait();
}

void WorkerPool::RunDetached(std::function<void()> job) {
    auto state = std::make_shared<BatchState>();
    state->Pool = this;
    state->Work = [job = std::move(job)](std::size_t, std::stop_token) { job(); };
    state->Count = 1;
    state->Width = 1;
    state->Waited = true;  // nobody waits: the queue alone holds it until a thread takes it
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(state));
    }
    wake_.notify_one();
}

WorkerPool::Batch& WorkerPool::Batch::operator=(Batch&& other) noexcept {
    if (this != &other) {
        GiveUp();
        state_ = std::move(other.state_);
    }
    return *this;
}

WorkerPool::Batch::~Batch() { GiveUp(); }

void WorkerPool::Batch::GiveUp() noexcept {
    if (!state_ || state_->Waited) return;
    RequestStop();
    try {
        Wait();
    } catch (...) {
        // Nobody asked for the outcome of a batch given up.
    }
}

void WorkerPool::Batch::RequestStop() {
    if (state_) state_->Stop.request_stop();
}

void WorkerPool::Batch::Wait() {
    if (!state_ || state_->Waited) return;
    BatchState& state = *state_;
    state.Waited = true;
    while (state.RunNext()) {
    }
    {
        const std::lock_guard<std::mutex> lock(state.Pool->mutex_);
        std::erase(state.Pool->queue_, state_);
    }
    for (std::size_t ended = state.Ended.load(); ended < state.Count; ended = state.Ended.load()) {
        state.Ended.wait(ended);
    }
    if (state.Failure) std::rethrow_exception(state.Failure);
}
