// Key, tempo and chord analysis of a local file or of a capture of the YouTube player. The
// analyses run on the blocking pool, one job each, and share nothing: several may run at once,
// and none touches the audio state, so meters and audio run on meanwhile. Only the capture
// commands take a lock, the YouTube audio bridge's, and only for the bridge call; the bridge
// feeds the capture from its player connection without that lock.

#include <exception>
#include <future>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "commands/analysis_result.hpp"
#include "commands/handlers.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::commands {
namespace {

using audio_engine::YtAudioBridge;

constexpr std::string_view kPlayerNotRunning =
    "YouTube プレイヤーが起動していません。曲を再生してから解析を開始してください。";
/// The page translates it by this exact text (frontend/src/shared/i18n/backendError.ts).
constexpr std::string_view kCaptureTooShort = "キャプチャされた音声が短すぎます (10秒以上再生してください)";
constexpr std::string_view kTruncatedWarning = "15分を超える音源のため先頭15分のみ解析しました";
constexpr std::string_view kInvalidSamplesWarning = "音源に壊れたサンプルがあり、その部分は無音として解析しました";

/// 10 s at the analysis rate.
constexpr std::size_t kMinimumCapture = 220'500;

/// Runs `job` on the blocking pool and waits for it on this task's thread. A job that throws,
/// or that the runtime drops unrun, fails with the runtime's description of what happened.
template <class Job>
auto on_blocking_pool(app::TaskRuntime& runtime, Job job) -> Result<std::invoke_result_t<Job&>> {
    using Value = std::invoke_result_t<Job&>;
    auto promise = std::make_shared<std::promise<Value>>();
    auto done = promise->get_future();
    runtime.spawn_blocking([promise, job = std::make_shared<Job>(std::move(job))] {
        try {
            promise->set_value((*job)());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    try {
        return done.get();
    } catch (const std::exception& e) {
        // The page translates this failure by its text up to the colon (frontend/src/shared/i18n/backendError.ts).
        return fail("解析スレッドが失敗しました: {}", e.what());
    } catch (...) {
        return fail_text("解析スレッドが失敗しました: unknown failure");
    }
}

/// The pipeline's bridge; a poll state registered without an engine has none, which answers
/// like a stopped bridge.
audio_engine::AudioPipeline::SharedYtBridge yt_bridge(Context& context) {
    auto bridge =
        context.states.poll()->with_even_if_poisoned([](app::AppPollState& poll) { return poll.engine.yt_bridge; });
    if (bridge) return bridge;
    static const auto stopped = std::make_shared<Guarded<YtAudioBridge>>(
        std::make_shared<audio_engine::YtFeed>(), std::make_shared<audio_engine::AudioSessionStats>());
    return stopped;
}

Result<json::Value> tonalis_analyze_file(Context& context, const Arguments& args) {
    std::filesystem::path path = args.text("path");
    auto job = on_blocking_pool(context.runtime, [path] { return tonalis_engine::analyze_file(path); });
    if (!job) return tl::unexpected(job.error());
    if (!*job) return tl::unexpected(job->error());
    std::vector<std::string> extra;
    if ((*job)->truncated) extra.emplace_back(kTruncatedWarning);
    if ((*job)->silenced_invalid_samples) extra.emplace_back(kInvalidSamplesWarning);
    return build_analysis_result((*job)->record, kSourceLocalFile, extra);
}

Result<json::Value> tonalis_capture_start(Context& context, const Arguments&) {
    return yt_bridge(context)->with([](YtAudioBridge& bridge) -> Result<json::Value> {
        if (!bridge.running()) return fail_text(std::string(kPlayerNotRunning));
        bridge.capture_start();
        return json::Value();
    });
}

Result<json::Value> tonalis_capture_status(Context& context, const Arguments&) {
    auto status = yt_bridge(context)->try_with([](YtAudioBridge& bridge) { return bridge.capture_status(); });
    const tonalis_engine::CaptureStatus answer = status.value_or(tonalis_engine::CaptureStatus{});
    return json::object({{"capturing", answer.capturing}, {"seconds", answer.seconds}});
}

Result<json::Value> tonalis_capture_cancel(Context& context, const Arguments&) {
    return yt_bridge(context)->with([](YtAudioBridge& bridge) -> Result<json::Value> {
        bridge.capture_cancel();
        return json::Value();
    });
}

Result<json::Value> tonalis_capture_finish(Context& context, const Arguments&) {
    // The bridge's lock is released before the analysis starts.
    auto samples = yt_bridge(context)->with([](YtAudioBridge& bridge) { return bridge.capture_finish(); });
    if (!samples) return tl::unexpected(samples.error());
    if (samples->size() < kMinimumCapture) return fail_text(std::string(kCaptureTooShort));
    auto record = on_blocking_pool(context.runtime, [captured = std::move(*samples)] {
        return tonalis_engine::tonalis_analyze(captured, tonalis_engine::kAnalysisRate);
    });
    if (!record) return tl::unexpected(record.error());
    return build_analysis_result(*record, kSourceYoutubeCapture);
}

}  // namespace

void bind_tonalis_commands(HandlerTable& table) {
    table.bind("tonalis_analyze_file", tonalis_analyze_file);
    table.bind("tonalis_capture_start", tonalis_capture_start);
    table.bind("tonalis_capture_status", tonalis_capture_status);
    table.bind("tonalis_capture_cancel", tonalis_capture_cancel);
    table.bind("tonalis_capture_finish", tonalis_capture_finish);
}

}  // namespace vantor::commands
