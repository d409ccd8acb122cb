#pragma once
/// The thread on which plug-ins are loaded, set up and torn down: away from the window's thread,
/// where commands run, and with no lock held, so that a plug-in that takes seconds to switch on
/// or off holds up nothing but the next plug-in's turn. Jobs run one at a time, in the order
/// given, so that no two plug-ins are set up or torn down at once.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::vst3_host {

class PluginThread {
public:
    PluginThread();
    /// Runs what is still queued (teardowns included), then ends the thread.
    ~PluginThread();
    PluginThread(const PluginThread&) = delete;
    PluginThread& operator=(const PluginThread&) = delete;

    /// Runs `job` there and waits for what it returns; an exception from it reaches the caller.
    /// On the thread itself the job runs at once.
    template <class Job>
    auto run(Job job) -> decltype(job()) {
        if (std::this_thread::get_id() == thread_.get_id()) return job();
        auto done = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto answer = done->get_future();
        post([done] { (*done)(); });
        return answer.get();
    }

    /// Tears the plug-ins' slots down there, then hands the memory they freed back to the system;
    /// returns at once. Built-in effects' slots are torn down here and now. Their editors must be
    /// closed first, on the main thread.
    void retire(std::vector<ChainSlot> slots);
    void retire(std::unique_ptr<SlotProcessor> processor);

private:
    void post(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vantor::vst3_host
