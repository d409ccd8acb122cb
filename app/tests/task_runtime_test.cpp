#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "vantor/app/task_runtime.hpp"

namespace vantor::app {
namespace {

TEST(TaskRuntime, TimersRunInDueOrderAndDestructionRunsWhatIsQueued) {
    std::mutex mutex;
    std::string order;
    auto note = [&](char c) {
        std::lock_guard lock(mutex);
        order += c;
    };
    std::promise<void> late_done;
    {
        TaskRuntime runtime(1, 1);
        runtime.spawn([&] { note('a'); });
        runtime.spawn_after(std::chrono::milliseconds(30), [&] {
            note('c');
            late_done.set_value();
        });
        runtime.spawn_after(std::chrono::milliseconds(0), [&] { note('b'); });
        late_done.get_future().wait();
        runtime.spawn([] { throw std::runtime_error("a task that fails is logged, not fatal"); });
        runtime.spawn_blocking([&] { note('d'); });
        runtime.spawn([&] { note('e'); });
    }
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.substr(0, 3), "abc");
    EXPECT_NE(order.find('d'), std::string::npos);
    EXPECT_NE(order.find('e'), std::string::npos);
}

TEST(TaskRuntime, AWorkerMayWaitForBlockingWork) {
    TaskRuntime runtime(1, 1);
    std::promise<int> answer;
    runtime.spawn([&] {
        std::promise<int> inner;
        auto result = inner.get_future();
        runtime.spawn_blocking([&] { inner.set_value(42); });
        answer.set_value(result.get());
    });
    EXPECT_EQ(answer.get_future().get(), 42);
}

}  // namespace
}  // namespace vantor::app
