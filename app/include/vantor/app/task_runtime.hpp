#pragma once
/// The asynchronous task runtime: a few workers for tasks that mostly wait on others, a separate
/// pool for work that blocks for long (plug-in scans, analyses), one timer, and a thread of its
/// own for each task that waits on the user (a sign-in waiting for the browser).
///
/// Tasks run in the order they were queued on each pool; nothing cancels a queued task. An
/// exception that leaves a task is logged and dropped. Destruction runs what is queued (timers
/// not yet due are dropped) and joins every thread.

#include <chrono>
#include <functional>
#include <memory>

namespace vantor::app {

class WorkerPool;
class Timer;
class OwnThreads;

class TaskRuntime {
public:
    using Task = std::function<void()>;

    TaskRuntime(unsigned workers, unsigned blocking_workers);
    ~TaskRuntime();
    TaskRuntime(const TaskRuntime&) = delete;
    TaskRuntime& operator=(const TaskRuntime&) = delete;

    void spawn(Task task);
    void spawn_blocking(Task task);
    /// Runs `task` at once on a thread of its own, for a task that may wait minutes on the user:
    /// however many wait, none holds a worker or a thread of the blocking pool that other
    /// commands need. A task's thread ends with it.
    void spawn_waiting(Task task);
    /// Queues `task` on the workers once `delay` has passed (at least that long, never sooner).
    void spawn_after(std::chrono::milliseconds delay, Task task);

private:
    std::unique_ptr<WorkerPool> workers_;
    std::unique_ptr<WorkerPool> blocking_;
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<OwnThreads> own_;
};

}  // namespace vantor::app
