// Reading the command arguments that are records.

#include "commands/audio_records.hpp"
#include "vantor/audio-device/api.hpp"
#include "vantor/base/json_read.hpp"

namespace vantor::commands::records {

using namespace audio_engine;

namespace {

// Keeps three cases apart: an absent or null member succeeds with an empty optional, a readable
// one succeeds with its value, and one of the wrong type is an error. The default is left to the
// caller.
template <class T>
Result<std::optional<T>> field(const json::Value& payload, std::string_view key) {
    const json::Value* v = payload.find(key);
    if (v == nullptr || v->is_null()) return std::optional<T>{};
    auto read = json::to<T>(*v);
    if (!read) return fail("invalid field `{}` of the audio configuration: {}", key, read.error().message);
    return std::optional<T>(std::move(*read));
}

}  // namespace

Result<AudioConfig> config_from_payload(const json::Value& payload) {
    if (!payload.is_object()) return fail("the audio configuration must be an object");
    AudioConfig c;
    // The readers below write to their target only on success and return a Status, so that fields
    // of different types can be checked in one loop.
    auto text = [&](std::string_view key, std::optional<std::string>& into) -> Status {
        auto v = field<std::string>(payload, key);
        if (!v) return tl::unexpected(v.error());
        into = *v;
        return ok();
    };
    auto flag = [&](std::string_view key, bool& into) -> Status {
        auto v = field<bool>(payload, key);
        if (!v) return tl::unexpected(v.error());
        // A flag that is absent or null counts as false.
        into = v->value_or(false);
        return ok();
    };
    auto number = [&](std::string_view key, std::uint32_t& into, std::uint32_t fallback) -> Status {
        auto v = field<std::uint32_t>(payload, key);
        if (!v) return tl::unexpected(v.error());
        into = v->value_or(fallback);
        return ok();
    };
    auto within = [](std::string_view key, std::uint32_t value, std::uint32_t low, std::uint32_t high) -> Status {
        // Both ends belong to the range, so a value equal to low or high passes.
        if (value >= low && value <= high) return ok();
        return fail("invalid field `{}` of the audio configuration: {} is outside {}..{}", key, value, low, high);
    };
    // These names need converting before they go into the configuration, so they wait in locals
    // until the other checks have passed.
    std::optional<std::string> route, api, ndi;
    // The braces call all the readers, from left to right, before the loop looks at the first
    // Status. With several bad fields the first in this list is reported. The targets belong to
    // the local c, so a partly filled configuration is never returned.
    for (Status s : {text("input_device", c.input_device), text("output_device", c.output_device),
                     text("monitor_device", c.monitor_device), text("obs_route", route), text("audio_api", api),
                     text("ndi_source_name", ndi), flag("exclusive_input", c.exclusive_input),
                     flag("exclusive_output", c.exclusive_output), number("sample_rate", c.sample_rate, 48000),
                     number("buffer_size", c.buffer_size, 256)}) {
        if (!s) return tl::unexpected(s.error());
    }
    if (auto rate = within("sample_rate", c.sample_rate, kMinSampleRate, kMaxSampleRate); !rate)
        return tl::unexpected(rate.error());
    // A buffer size of 0 skips the range check and is passed on as 0; a missing one has already
    // become 256 and is checked like any other.
    if (c.buffer_size != 0) {
        if (auto buffer = within("buffer_size", c.buffer_size, kMinBufferFrames, kMaxBufferFrames); !buffer)
            return tl::unexpected(buffer.error());
    }
    c.obs_route = parse_obs_route(route.value_or(""));
    // A name that parse_api does not accept ends as shared WASAPI and not as an error, unlike a
    // wrong type, which was refused above.
    c.audio_api = audio_device::parse_api(api.value_or("")).value_or(audio_device::Api::wasapi_shared);
    c.ndi_source_name = ndi.value_or("");
    return c;
}

// Stricter than the audio configuration: the five fields must all be present, nothing has a
// default, and a null goes to the number reader instead of counting as absent.
Result<gate_engine::GateConfig> gate_config_from(const json::Value& value) {
    if (!value.is_object()) return fail("the gate configuration must be an object");
    gate_engine::GateConfig g;
    // The pointers lead into the local g, so the loop can fill it by name. The first failure
    // returns an error and g is discarded. Only the type is checked here, not the range.
    std::pair<std::string_view, float*> fields[] = {{"max_break_sec", &g.max_break_sec},
                                                    {"remaining_threshold_sec", &g.remaining_threshold_sec},
                                                    {"energy_threshold", &g.energy_threshold},
                                                    {"energy_smoothing", &g.energy_smoothing},
                                                    {"max_lock_sec", &g.max_lock_sec}};
    for (auto [key, into] : fields) {
        const json::Value* v = value.find(key);
        if (v == nullptr) return fail("missing field `{}`", key);
        auto read = json::to<float>(*v);
        if (!read) return fail("invalid field `{}`: {}", key, read.error().message);
        *into = *read;
    }
    return g;
}

}  // namespace vantor::commands::records
