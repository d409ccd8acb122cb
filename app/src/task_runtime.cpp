/*
 * Runs tasks in the background by three routes: two fixed pools that share the WorkerPool code, a
 * timer that passes tasks to the first pool when they fall due, and a separate thread for each
 * task that may wait long. Every task ends up in run_logged, whichever route it took. The timer
 * refers to the worker pool, which must therefore be built before it and destroyed after it.
 */
#include "vantor/app/task_runtime.hpp"

#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "vantor/base/log.hpp"

namespace vantor::app {

constexpr log::Target kLog{"vantor_desk_lib::runtime"};

namespace {

// An exception that left a thread's function would end the whole process, so it stops here and
// costs only the one task.
void run_logged(const TaskRuntime::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        kLog.error("task ended abnormally: {}", e.what());
    } catch (...) {
        kLog.error("task ended abnormally");
    }
}

}  // namespace

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    }

    // Tasks already queued are still run before the threads end, so this blocks until the queue is
    // empty.
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (auto& thread : threads_) thread.join();
    }

    void push(TaskRuntime::Task task) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
        }
        ready_.notify_one();
    }

private:
    void work() {
        for (;;) {
            TaskRuntime::Task task;
            {
                std::unique_lock lock(mutex_);
                // The condition is tested before sleeping, so a push or a stop that came before
                // the wait is not missed.
                ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // Reached with an empty queue only when stopping; while tasks remain, stopping
                // alone does not end the thread.
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            // Run without the lock, so that other workers can take tasks and the task itself can
            // push more.
            run_logged(task);
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<TaskRuntime::Task> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

class Timer {
public:
    explicit Timer(WorkerPool& target) : target_(target), thread_([this] { run(); }) {}

    // Unlike the pool, the timer drops the tasks it still holds.
    ~Timer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void add(std::chrono::steady_clock::time_point due, TaskRuntime::Task task) {
        {
            std::lock_guard lock(mutex_);
            due_.push(Entry{due, sequence_++, std::move(task)});
        }
        // The new entry may be due before the one the thread is sleeping for, so the thread has to
        // look again.
        changed_.notify_all();
    }

private:
    struct Entry {
        std::chrono::steady_clock::time_point due;
        std::uint64_t sequence;  ///< keeps tasks of the same instant in the order they came
        TaskRuntime::Task task;
        // With std::greater this puts the earliest entry on top. Of two entries due at the same
        // instant, sequence 4 leaves before sequence 5.
        bool operator>(const Entry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (due_.empty()) {
                // No condition is needed on either wait: after any wake-up, a spurious one too,
                // the loop examines the state afresh.
                changed_.wait(lock);
            } else if (due_.top().due > std::chrono::steady_clock::now()) {
                changed_.wait_until(lock, due_.top().due);
            } else {
                // The queue's top is const; the entry is popped right after, so moving from it is safe.
                auto task = std::move(const_cast<Entry&>(due_.top()).task);
                due_.pop();
                target_.push(std::move(task));
            }
        }
    }

    WorkerPool& target_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> due_;
    std::uint64_t sequence_ = 0;
    bool stopping_ = false;
    // Declared last because the thread starts in the initializer list and uses the members above
    // at once.
    std::thread thread_;
};

/// One thread per task; a finished task's thread is joined when the next one starts, or at the end.
class OwnThreads {
public:
    ~OwnThreads() {
        std::list<Entry> threads;
        {
            std::lock_guard lock(mutex_);
            // The list is taken out so that joining happens without the lock, which each thread
            // still needs to mark its entry. Swapping lists does not move the entries, so the
            // references the threads hold stay good.
            threads.swap(threads_);
        }
        for (auto& entry : threads) entry.thread.join();
    }

    void spawn(TaskRuntime::Task task) {
        std::lock_guard lock(mutex_);
        std::erase_if(threads_, [](Entry& entry) {
            if (!entry.done) return false;
            entry.thread.join();  // it has only to return
            return true;
        });
        Entry& entry = threads_.emplace_back();
        // The thread marks its entry under the lock held here, so it never sees it half made.
        entry.thread = std::thread([this, &entry, task = std::move(task)] {
            run_logged(task);
            std::lock_guard done(mutex_);
            entry.done = true;
        });
    }

private:
    struct Entry {
        std::thread thread;
        bool done = false;
    };
    std::mutex mutex_;
    std::list<Entry> threads_;  // a list: entries stay where their threads found them
};

TaskRuntime::TaskRuntime(unsigned workers, unsigned blocking_workers)
    : workers_(std::make_unique<WorkerPool>(workers)),
      blocking_(std::make_unique<WorkerPool>(blocking_workers)),
      timer_(std::make_unique<Timer>(*workers_)),
      own_(std::make_unique<OwnThreads>()) {}

// The timer goes first, since its thread pushes into the worker pool.
TaskRuntime::~TaskRuntime() {
    // Workers may wait for blocking work, so they are joined while the blocking pool still runs.
    timer_.reset();
    own_.reset();
    workers_.reset();
    blocking_.reset();
}

void TaskRuntime::spawn(Task task) {
    workers_->push(std::move(task));
}

void TaskRuntime::spawn_blocking(Task task) {
    blocking_->push(std::move(task));
}

void TaskRuntime::spawn_waiting(Task task) {
    own_->spawn(std::move(task));
}

// A delay of zero or less is due at once but still passes through the timer's thread and the
// worker pool.
void TaskRuntime::spawn_after(std::chrono::milliseconds delay, Task task) {
    timer_->add(std::chrono::steady_clock::now() + delay, std::move(task));
}

}  // namespace vantor::app
