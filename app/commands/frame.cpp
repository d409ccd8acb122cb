// Commands that serve the page's frame rather than one feature.

#include <algorithm>
#include <array>
#include <filesystem>

#include "commands/handlers.hpp"
#include "vantor/app/settings.hpp"
#include "vantor/base/base64.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/set_aside.hpp"

namespace vantor::commands {
namespace {

constexpr log::Target kLog = log::kCommands;
constexpr std::string_view kVersion = "0.7.11";

#if defined(__x86_64__)
constexpr std::string_view kArch = "x86_64";
#elif defined(__aarch64__)
constexpr std::string_view kArch = "aarch64";
#else
constexpr std::string_view kArch = "unknown";
#endif

json::Value optional_text(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

/// Exact names only: "WARN" or "Error" are written as info.
log::Level page_level(std::string_view level) {
    if (level == "error") return log::Level::error;
    if (level == "warn") return log::Level::warn;
    if (level == "debug") return log::Level::debug;
    if (level == "trace") return log::Level::trace;
    return log::Level::info;
}

Result<json::Value> log_frontend(Context&, const Arguments& args) {
    kLog.emit(page_level(args.text("level")), "[front] {}", args.text("msg"));
    return nullptr;
}

Result<json::Value> open_external_url(Context& context, const Arguments& args) {
    const std::string& url = args.text("url");
    if (!url.starts_with("http://") && !url.starts_with("https://")) return fail("Only http(s) URLs are allowed");
    kLog.info("Opening external URL: {}", url);
    if (auto opened = context.app.open_url(url); !opened) return fail("Failed to open URL: {}", opened.error().message);
    return nullptr;
}

/// "image/" and a subtype of letters, digits and ".+-": the only types a picture is saved as.
bool is_image_type(std::string_view mime) {
    constexpr std::string_view kPrefix = "image/";
    if (!mime.starts_with(kPrefix) || mime.size() == kPrefix.size()) return false;
    return std::ranges::all_of(mime.substr(kPrefix.size()), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '+' ||
               c == '-';
    });
}

/// A picture file's name ends in one of these; anything else (a script, a desktop entry) is refused.
bool has_picture_extension(const std::filesystem::path& path) {
    constexpr std::array<std::string_view, 7> kExtensions = {".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp", ".avif"};
    std::string extension = path.extension().string();
    std::ranges::transform(extension, extension.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return std::ranges::find(kExtensions, extension) != kExtensions.end();
}

/// Saves a support attachment where the user chose in the save dialog: an absolute path in an
/// existing folder, with a picture's extension, and bytes of an image type only.
Result<json::Value> save_report_image(Context&, const Arguments& args) {
    const std::filesystem::path path(args.text("path"));
    if (!is_image_type(args.text("mime"))) return fail("画像ではありません: {}", args.text("mime"));
    std::error_code error;
    if (!path.is_absolute() || !has_picture_extension(path) ||
        !std::filesystem::is_directory(path.parent_path(), error) || std::filesystem::is_directory(path, error)) {
        return fail("画像をここには保存できません: {}", path.string());
    }
    auto bytes = text::unbase64(args.text("base64"));
    if (!bytes) return tl::unexpected(bytes.error());
    const std::string temporary = path.extension().string().substr(1) + ".tmp";
    if (auto written = files::replace(path, *bytes, {.temporary_extension = temporary}); !written) {
        // The page translates this failure by its text up to the colon (frontend/src/shared/i18n/backendError.ts).
        return fail("書き出し失敗: {}", written.error().message);
    }
    return nullptr;
}

Result<json::Value> collect_system_info(Context& context, const Arguments&) {
    return context.states.audio().with_even_if_poisoned([](const app::AppAudioState& audio) {
        const audio_engine::AudioConfig& config = audio.config();
        return json::object({
            {"app_version", kVersion},
            {"os", "linux"},
            {"os_version", ""},
            {"arch", kArch},
            {"shell_version", "2"},
            {"audio_api", audio_device::variant_name(config.audio_api)},
            {"input_device", optional_text(config.input_device)},
            {"output_device", optional_text(config.output_device)},
            {"monitor_device", optional_text(config.monitor_device)},
            // What the user asked for; the devices may run at another rate.
            {"sample_rate", audio.requested().rate},
            {"buffer_size", audio.requested().buffer},
            {"is_running", audio.running()},
            {"is_rehearsal", audio.rehearsal()},
            {"locale_hint", nullptr},
        });
    });
}

Result<json::Value> get_app_state(Context& context, const Arguments&) {
    auto [running, rehearsal] = context.states.audio().with_even_if_poisoned(
        [](const app::AppAudioState& audio) { return std::pair{audio.running(), audio.rehearsal()}; });
    const auto overlay_port = context.states.overlay().server->port();
    return json::object({
        {"version", kVersion},
        {"is_rehearsal", rehearsal},
        {"audio_engine_ready", running},
        {"overlay_running", overlay_port.has_value()},
        {"overlay_port", overlay_port ? json::Value(unsigned{*overlay_port}) : json::Value(nullptr)},
    });
}

/// Each page in the window "main" says so as it reaches a step of its start; the answer is true
/// when a page reached it before in this run, so that this one joins what runs rather than set
/// it up again.
Result<json::Value> page_start(Context& context, const Arguments& args) {
    const std::string& step = args.text("step");
    std::atomic<bool>* reached = step == "session"  ? &context.states.page_restored_session
                                 : step == "engine" ? &context.states.page_started_engine
                                                    : nullptr;
    if (reached == nullptr) return fail("Unknown start step: {}", step);
    const bool joined = reached->exchange(true);
    if (joined) kLog.info("[page] a page started again: it joins the running {}", step);
    return joined;
}

/// The stored files that could not be read this run, by the names of the copies kept of them.
Result<json::Value> stored_files_set_aside(Context&, const Arguments&) {
    json::Array copies;
    for (std::string& copy : set_aside::copies()) copies.emplace_back(std::move(copy));
    return copies;
}

/// Why the log file takes no records this run (a full disk, say), or null while it does.
Result<json::Value> log_file_problem(Context&, const Arguments&) {
    if (auto problem = log::file_problem()) return json::Value(std::move(*problem));
    return json::Value();
}

}  // namespace

void bind_frame_commands(HandlerTable& table) {
    table.bind("log_frontend", log_frontend);
    table.bind("open_external_url", open_external_url);
    table.bind("save_report_image", save_report_image);
    table.bind("collect_system_info", collect_system_info);
    table.bind("get_app_state", get_app_state);
    table.bind("page_start", page_start);
    table.bind("stored_files_set_aside", stored_files_set_aside);
    table.bind("log_file_problem", log_file_problem);
}

}  // namespace vantor::commands
