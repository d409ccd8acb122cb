#include "vantor/vst3-host/plugin_thread.hpp"

#include "vantor/base/log.hpp"
#include "vantor/process/memory.hpp"

namespace vantor::vst3_host {
namespace {
constexpr log::Target kLog{"vst3_host::chain"};
}  // namespace

PluginThread::PluginThread() : thread_([this] { work(); }) {
    // Plug-ins allocate on this thread, in a heap of its own: what a removed one freed must be
    // able to leave it.
    process::keep_heap_trim_threshold();
}

PluginThread::~PluginThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    thread_.join();
}

void PluginThread::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void PluginThread::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job();
        } catch (...) {
            // A job run through `run` hands its exception to the waiting caller; only a
            // teardown can end up here.
            kLog.error("A plug-in's teardown failed");
        }
    }
}

void PluginThread::retire(std::vector<ChainSlot> slots) {
    // A built-in effect goes at once: it runs no plug-in code, and its presence is read from its
    // record, which must be gone by the time the removal is answered.
    std::erase_if(slots, [](const ChainSlot& slot) { return slot.processor->format_name() == "Built-in"; });
    if (slots.empty()) return;
    auto owned = std::make_shared<std::vector<ChainSlot>>(std::move(slots));
    post([owned] {
        owned->clear();
        process::give_back_free_memory();
    });
}

void PluginThread::retire(std::unique_ptr<SlotProcessor> processor) {
    if (!processor) return;
    std::vector<ChainSlot> slots(1);
    slots[0].processor = std::move(processor);
    retire(std::move(slots));
}

}  // namespace vantor::vst3_host
