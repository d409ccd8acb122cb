// The parent's side of the probe.

#include <fmt/format.h>

#include <charconv>

#include "vantor/base/log.hpp"
#include "vantor/process/captured.hpp"
#include "vantor/vst3-host/probe.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::probe"};

// The result is a view into `text`, so it is valid only as long as the caller's characters are.
// Text of nothing but white space gives an empty view.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// A line that begins "OK:" anywhere in the output: a plug-in may print a banner while loading.
std::optional<std::string_view> ok_line(std::string_view out) {
    while (!out.empty()) {
        std::size_t end = out.find('\n');
        // For a last line without a newline `end` is npos, and substr then takes all that is left.
        // The trim also drops the carriage return of a CRLF ending.
        std::string_view line = trim(out.substr(0, end));
        // The first such line wins, and only what follows the prefix is returned: "OK:VST3" gives
        // "VST3".
        if (line.starts_with("OK:")) return line.substr(3);
        if (end == std::string_view::npos) break;
        out.remove_prefix(end + 1);
    }
    return std::nullopt;
}

// These are the same two spellings that probe_child_main compares with. If the lists drift apart,
// the path is prepared for one format and checked as the other.
bool is_vst2(const std::string& kind) {
    return kind == "vst2" || kind == "Vst2";
}

// The text must be a number from end to end: "48000Hz" stops at the H and is refused, as are an
// empty text, a leading space and a value too large for 32 bits.
std::optional<std::uint32_t> whole_number(std::string_view text, std::uint32_t low, std::uint32_t high) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

// Turns a bundle folder into the shared object inside it, while a plain file or a VST2 path is
// kept. A folder without a shared object stays as it is, which leaves the refusal to the child's
// load. The path is made absolute so that it does not depend on a working directory.
std::filesystem::path probe_module_path(const std::filesystem::path& plugin, const std::string& kind) {
    std::filesystem::path module = plugin;
    std::error_code error;
    if (!is_vst2(kind) && std::filesystem::is_directory(plugin, error)) {
        if (auto file = find_bundle_dll(plugin)) module = *file;
    }
    auto absolute = std::filesystem::absolute(module, error);
    return error ? module : absolute;
}

// Each value falls back to its default on its own: "96000" with "0" keeps the rate of 96000 and
// takes the default block size.
ProbeSetup parse_probe_setup(std::string_view sample_rate, std::string_view max_block_frames) {
    ProbeSetup setup;
    setup.sample_rate = whole_number(sample_rate, 8000, 768000).value_or(setup.sample_rate);
    setup.max_block_frames = whole_number(max_block_frames, 1, 65536).value_or(setup.max_block_frames);
    return setup;
}

// The exit code is looked at before the text, so a child that prints its OK line and then ends
// with another code than 0 is still a failure. One that ends that way without a word on either
// stream counts as crashed.
ProbeOutcome classify_probe(int exit_code, std::string_view out, std::string_view err) {
    out = trim(out);
    err = trim(err);
    if (exit_code != 0) {
        if (out.empty() && err.empty()) return ProbeCrashed{};
        // The outer trim removes the joining space when one of the streams is empty. The string is
        // built before the formatted temporary, into which the view points, goes away.
        return ProbeFailed{std::string(trim(fmt::format("{} {}", out, err)))};
    }
    // An exit code of 0 is not enough by itself: without an OK line the output becomes the reason
    // of a failure, less a leading "FAIL:" if it has one.
    if (auto detail = ok_line(out)) return ProbeOk{std::string(*detail)};
    if (out.starts_with("FAIL:")) return ProbeFailed{std::string(out.substr(5))};
    return ProbeFailed{std::string(out)};
}

ProbeOutcome run_probe(const std::filesystem::path& executable, const std::filesystem::path& plugin,
                       const std::string& kind, ProbeLimits limits, ProbeSetup setup) {
    std::string module = probe_module_path(plugin, kind).string();
    // Rate and block size travel as plain decimal text, the form that parse_probe_setup accepts.
    // Values outside its ranges would be replaced by the defaults there.
    auto run = process::run_captured(
        executable,
        {"--probe-plugin", module, kind, std::to_string(setup.sample_rate), std::to_string(setup.max_block_frames)},
        {.deadline = limits.deadline});
    // A plug-in nobody vetted is never loaded: without a child, the add is refused.
    if (!run) {
        kLog.warn("Plugin probe spawn failed ({}): {} — not loading it unvetted", run.error().message,
                  executable.string());
        return ProbeNotRun{run.error().message};
    }
    // Tested before the output is classified, so a child that reported OK but did not end within
    // the deadline is not accepted.
    if (run->timed_out) {
        kLog.warn("Plugin probe timed out ({}s): {} — aborting load (plugin unresponsive)",
                  std::chrono::duration_cast<std::chrono::seconds>(limits.deadline).count(), plugin.string());
        return ProbeTimedOut{};
    }
    ProbeOutcome outcome = classify_probe(run->exit_code, run->out, run->err);
    if (const auto* ok = std::get_if<ProbeOk>(&outcome)) {
        kLog.info("Plugin probe OK: {} — {}", plugin.string(), ok->detail);
    } else if (const auto* failed = std::get_if<ProbeFailed>(&outcome)) {
        kLog.warn("Plugin probe failed: {} — {}", plugin.string(), failed->reason);
    } else {
        kLog.warn("Plugin probe crashed: {}", plugin.string());
    }
    return outcome;
}

// The maker is an extra, so every failure here gives an empty result and an info line, and the
// scan then keeps the vendor it had.
std::optional<std::string> read_factory_vendor(const std::filesystem::path& executable,
                                               const std::filesystem::path& bundle, ProbeLimits limits) {
    constexpr std::string_view kVendor = "VENDOR:";
    std::string module = probe_module_path(bundle, "vst3").string();
    auto run = process::run_captured(executable, {"--probe-vendor", module}, {.deadline = limits.deadline});
    // Passing this test does not mean there is a maker: the child also exits with 0, printing no
    // such line, when the factory names none.
    if (!run || run->timed_out || run->exit_code != 0) {
        kLog.info("No maker read from the factory of {}", bundle.string());
        return std::nullopt;
    }
    // The last such line is the child's own: a plug-in may print while it loads.
    std::string_view out = run->out;
    std::optional<std::string> vendor;
    while (!out.empty()) {
        std::size_t end = out.find('\n');
        if (std::string_view line = trim(out.substr(0, end)); line.starts_with(kVendor)) {
            line = trim(line.substr(kVendor.size()));
            // Each match replaces the one before, and an empty one clears it: "VENDOR:A" followed
            // by a bare "VENDOR:" gives no maker.
            vendor = line.empty() ? std::nullopt : std::optional<std::string>(line);
        }
        if (end == std::string_view::npos) break;
        out.remove_prefix(end + 1);
    }
    return vendor;
}

}  // namespace vantor::vst3_host
