/*
 * Connects the page's update requests to the self-updater. Each request becomes a task on the
 * blocking pool that answers through its own reply, while the download also emits progress events.
 * The tasks share ownership of the updater, so it outlives the bridge if need be; the runtime and
 * the event handle are only referred to and must outlive the tasks.
 */
#include "updater_bridge.hpp"

namespace vantor::app {
namespace {

constexpr std::string_view kProgressEvent = "updater:progress";
/// Pieces of the body are reported together up to this many bytes, so that a large download
/// does not post an event to the page for every few kilobytes.
constexpr std::size_t kProgressStep = 256 * 1024;

class UpdaterBridge : public web_shell::Updater {
public:
    UpdaterBridge(self_update::Options options, TaskRuntime& runtime, AppHandle& events)
        : update_(std::make_shared<self_update::SelfUpdate>(std::move(options))), runtime_(runtime), events_(events) {}

    void handle(std::string_view operation, const json::Value&, web_shell::Reply reply) override {
        if (operation == "check") {
            runtime_.spawn_blocking([update = update_, reply = std::move(reply)] {
                // Two layers are unwrapped: a failed check rejects, and a successful check without
                // an offer resolves to null.
                auto offer = update->check();
                if (!offer) return reply.reject(offer.error().message);
                if (!*offer) return reply.resolve(nullptr);
                const auto& o = **offer;
                reply.resolve(json::object({{"version", o.version},
                                            {"currentVersion", o.current_version},
                                            {"notes", o.notes},
                                            {"date", o.date}}));
            });
            return;
        }
        // Every operation other than "check" arrives here and installs.
        runtime_.spawn_blocking([update = update_, &events = events_, reply = std::move(reply)] {
            std::size_t unreported = 0;
            auto report = [&events, &unreported] {
                // Keeps an empty remainder from being posted as a progress event of length zero.
                if (unreported == 0) return;
                events.emit(kProgressEvent, json::object({{"event", "Progress"}, {"chunkLength", unreported}}));
                unreported = 0;
            };
            self_update::Progress progress{
                [&events](std::uint64_t length) {
                    events.emit(kProgressEvent, json::object({{"event", "Started"}, {"contentLength", length}}));
                },
                [&](std::size_t bytes) {
                    unreported += bytes;
                    // With pieces of 100 KiB the count goes 100, 200, 300; the third passes 256
                    // KiB and is posted as one event of 300 KiB.
                    if (unreported >= kProgressStep) report();
                },
                [&] {
                    // Posts what stayed below the step, so that the chunk lengths add up to all
                    // the bytes before "Finished" is sent.
                    report();
                    events.emit(kProgressEvent, json::object({{"event", "Finished"}}));
                },
            };
            auto installed = update->download_and_install(progress);
            if (!installed) return reply.reject(installed.error().message);
            reply.resolve(nullptr);
        });
    }

private:
    std::shared_ptr<self_update::SelfUpdate> update_;
    TaskRuntime& runtime_;
    AppHandle& events_;
};

}  // namespace

std::shared_ptr<web_shell::Updater> updater_bridge(self_update::Options options, TaskRuntime& runtime,
                                                   AppHandle& events) {
    return std::make_shared<UpdaterBridge>(std::move(options), runtime, events);
}

}  // namespace vantor::app
