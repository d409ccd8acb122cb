#pragma once
/// The asynchronous task runtime: a few workers for tasks that mostly wait on others, a separate
/// pool for work that blocks for long (plug-in scans, analyses, listeners), and one timer.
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

class TaskRuntime {
public:
    using Task = std::function<void()>;

    TaskRuntime(unsigned workers, unsigned blocking_workers);
    ~TaskRuntime();
    TaskRuntime(const TaskRuntime&) = delete;
    TaskRuntime& operator=(const TaskRuntime&) = delete;

    void spawn(Task task);
    void spawn_blocking(Task task);
    /// Queues `task` on the workers once `delay` has passed (at least that long, never sooner).
    void spawn_after(std::chrono::milliseconds delay, Task task);

private:
    std::unique_ptr<WorkerPool> workers_;
    std::unique_ptr<WorkerPool> blocking_;
    std::unique_ptr<Timer> timer_;
};

}  // namespace vantor::app
