// The worker pool of the ufunc loops (see worker_pool.hpp).
//
// One pool per process, created on first use and never destroyed (its workers are detached
// and simply end with the process). A job lives in its caller's frame: the caller puts it in
// the pool's list, works on it, takes it out of the list (so no worker joins it any more) and
// waits until the workers that joined it have left before returning. In a child process made
// by fork() the workers do not exist: the child starts a fresh pool on first use.
#include "worker_pool.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include <pthread.h>
#endif

namespace quorvane::python {

namespace {

struct Job {
    ChunkBody body = nullptr;
    void* context = nullptr;
    std::ptrdiff_t count = 0;
    std::ptrdiff_t chunk = 1;
    std::atomic<std::ptrdiff_t> next{0};  // first element of the next chunk to hand out
    std::atomic<bool> stop{false};        // set by a cancelling caller
    int helpers_wanted = 0;               // the rest: under the pool's mutex
    int helpers_joined = 0;
    int helpers_running = 0;
};

struct Pool {
    std::mutex mutex;
    std::condition_variable work_ready;   // a job was listed, or the limit changed
    std::condition_variable helper_left;  // a worker left a job
    std::list<Job*> jobs;
    std::vector<bool> present;            // worker i is alive
    std::atomic<std::uint64_t> listed{0}; // jobs listed so far
};

// How long a worker that found nothing to do keeps looking before it sleeps: NumPy hands a
// loop buffers of 8192 elements one after the other when it casts the inputs (a few ms of
// work each), and a worker woken from sleep for each would often arrive when the buffer is
// done.
constexpr auto linger = std::chrono::milliseconds(2);

// Workers with an index from here on leave (kept outside the pool, so that the fresh pool of
// a forked child has it too).
std::atomic<int> worker_limit{0};

std::atomic<Pool*> current_pool{nullptr};

void forget_pool_in_child() { current_pool.store(nullptr); }

Pool& pool() {
    Pool* p = current_pool.load();
    if (p != nullptr) return *p;
    static std::once_flag fork_handler;
#if !defined(_WIN32)
    std::call_once(fork_handler, [] { pthread_atfork(nullptr, nullptr, forget_pool_in_child); });
#endif
    auto* created = new Pool();  // never freed: detached workers may hold it until exit
    Pool* expected = nullptr;
    if (!current_pool.compare_exchange_strong(expected, created)) {
        delete created;
        return *expected;
    }
    return *created;
}

// Takes chunks of `job` until none is left, the job is stopped or leave() says so.
template <class Leave>
void take_chunks(Job& job, Leave leave) {
    while (!job.stop.load(std::memory_order_relaxed)) {
        const std::ptrdiff_t begin = job.next.fetch_add(job.chunk, std::memory_order_relaxed);
        if (begin >= job.count) return;
        job.body(job.context, begin, std::min(job.count, begin + job.chunk));
        if (leave()) return;
    }
}

void worker(Pool* p, int index) {
    auto leave = [index] { return index >= worker_limit.load(std::memory_order_relaxed); };
    std::unique_lock<std::mutex> lock(p->mutex);
    for (;;) {
        if (leave()) {
            p->present[static_cast<std::size_t>(index)] = false;
            return;
        }
        Job* found = nullptr;
        for (Job* job : p->jobs) {
            if (job->helpers_joined < job->helpers_wanted &&
                job->next.load(std::memory_order_relaxed) < job->count &&
                !job->stop.load(std::memory_order_relaxed)) {
                found = job;
                break;
            }
        }
        if (found == nullptr) {
            const std::uint64_t seen = p->listed.load();
            lock.unlock();
            const auto until = std::chrono::steady_clock::now() + linger;
            while (p->listed.load(std::memory_order_relaxed) == seen && !leave() &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            if (p->listed.load() == seen && !leave()) p->work_ready.wait(lock);
            continue;
        }
        ++found->helpers_joined;
        ++found->helpers_running;
        lock.unlock();
        take_chunks(*found, leave);
        lock.lock();
        if (--found->helpers_running == 0) p->helper_left.notify_all();
    }
}

// Starts the missing workers 0 .. wanted-1 (pool mutex held); a thread that cannot be started
// is left out (the caller then does more of the work itself).
void start_workers(Pool& p, int wanted) {
    if (p.present.size() < static_cast<std::size_t>(wanted)) p.present.resize(wanted, false);
    for (int i = 0; i < wanted; ++i) {
        if (p.present[static_cast<std::size_t>(i)]) continue;
        try {
            std::thread(worker, &p, i).detach();
            p.present[static_cast<std::size_t>(i)] = true;
        } catch (...) {
            return;
        }
    }
}

}  // namespace

bool run_chunks(std::ptrdiff_t count, std::ptrdiff_t chunk, int helpers, ChunkBody body,
                void* body_context, CancelCheck cancel_check, void* check_context) {
    Job job;
    job.body = body;
    job.context = body_context;
    job.count = count;
    job.chunk = std::max<std::ptrdiff_t>(chunk, 1);
    auto cancelled = [&] {
        if (!cancel_check(check_context)) return false;
        job.stop.store(true, std::memory_order_relaxed);
        return true;
    };
    if (helpers <= 0 || count <= job.chunk) {
        take_chunks(job, cancelled);
        return !job.stop.load(std::memory_order_relaxed);
    }
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        job.helpers_wanted = std::min(helpers, worker_limit.load());
        start_workers(p, job.helpers_wanted);
        p.jobs.push_back(&job);
        p.listed.fetch_add(1);
    }
    p.work_ready.notify_all();
    take_chunks(job, cancelled);
    {
        std::unique_lock<std::mutex> lock(p.mutex);
        p.jobs.remove(&job);
        p.helper_left.wait(lock, [&job] { return job.helpers_running == 0; });
    }
    return !job.stop.load(std::memory_order_relaxed);
}

void set_pool_limit(int workers) {
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        worker_limit.store(std::max(workers, 0));
    }
    p.work_ready.notify_all();  // workers beyond the limit leave
}

int pool_workers() {
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    return static_cast<int>(std::count(p.present.begin(), p.present.end(), true));
}

}  // namespace quorvane::python
