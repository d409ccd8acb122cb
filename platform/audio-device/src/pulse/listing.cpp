/*
 * Asks the server for its defaults, cards, sinks and sources, and turns the answers into endpoints
 * with unique display names. The callbacks run on the loop thread and collect into one Raw on the
 * stack of list(), which waits for each query in turn with the loop locked. Names, interfaces and
 * defaults are settled after the last query, because they depend on several answers: a source may
 * need its sink, and a sink its card. load_null_sink() waits in the same way for a module to load.
 */
#include "pulse/listing.hpp"

#include <algorithm>
#include <map>

namespace vantor::audio_device::pulse {
namespace {

// In ascending order: endpoint_of() sorts again just when it adds a rate.
constexpr std::uint32_t kOfferedRates[] = {22050, 32000, 44100, 48000, 88200, 96000, 192000};

/// What the server told, before names are made unique.
struct Raw {
    // One sink or source. PA_INVALID_INDEX in `card` or `monitor_of` means it has none; `is_cable`
    // and `is_null` are set for sinks alone.
    struct Device {
        std::string name, description, interface_id;
        std::uint16_t channels = 2;
        std::uint32_t rate = 48000;
        std::uint64_t latency_us = 0;
        std::uint32_t index = 0, card = PA_INVALID_INDEX, monitor_of = PA_INVALID_INDEX;
        bool is_cable = false, is_null = false;
    };
    pa_threaded_mainloop* loop = nullptr;
    std::string default_sink, default_source;
    std::map<std::uint32_t, std::string> cards;
    std::vector<Device> sinks, sources;
};

// PulseAudio shows a null sink by its driver, PipeWire by the factory property. Either text may be
// absent, so both are tested for null first.
bool is_null_sink(const pa_sink_info& sink) {
    const char* factory = pa_proplist_gets(sink.proplist, "factory.name");
    return (sink.driver != nullptr && std::string_view(sink.driver).find("null-sink") != std::string_view::npos) ||
           (factory != nullptr && std::string_view(factory).find("null-audio-sink") != std::string_view::npos);
}

// A std::string must not be built from a null pointer, and the server may leave a text out.
std::string text(const char* s) {
    return s != nullptr ? s : "";
}

void on_server(pa_context*, const pa_server_info* info, void* userdata) {
    auto* raw = static_cast<Raw*>(userdata);
    if (info != nullptr) {
        raw->default_sink = text(info->default_sink_name);
        raw->default_source = text(info->default_source_name);
    }
    pa_threaded_mainloop_signal(raw->loop, 0);
}

// Runs once per card and once more with a nonzero `eol`, which carries no card. The signal sent
// for each entry is harmless, as finish_locked() tests the operation's state again.
void on_card(pa_context*, const pa_card_info* info, int eol, void* userdata) {
    auto* raw = static_cast<Raw*>(userdata);
    if (eol == 0 && info != nullptr) raw->cards[info->index] = text(info->name);
    pa_threaded_mainloop_signal(raw->loop, 0);
}

/// The fields sinks and sources share. A device of a card is named after the card later, once
/// the cards are known; any other is an interface of its own.
template <class Info>
Raw::Device device_of(const Info& info, std::string_view kind) {
    Raw::Device d;
    d.name = text(info.name);
    d.description = text(info.description);
    d.interface_id = fmt::format("{}:{}", kind, d.name);
    d.channels = info.sample_spec.channels;
    d.rate = info.sample_spec.rate;
    d.latency_us = info.configured_latency;
    d.index = info.index;
    d.card = info.card;
    return d;
}

void on_sink(pa_context*, const pa_sink_info* info, int eol, void* userdata) {
    auto* raw = static_cast<Raw*>(userdata);
    if (eol == 0 && info != nullptr) {
        Raw::Device d = device_of(*info, "sink");
        d.is_null = is_null_sink(*info);
        // A null sink counts as a cable when "Cable" stands in either text, case included. The
        // name "vantor_cable" does not match, so a sink of that name is known by its description.
        d.is_cable = d.is_null &&
                     (d.description.find("Cable") != std::string::npos || d.name.find("Cable") != std::string::npos);
        raw->sinks.push_back(std::move(d));
    }
    pa_threaded_mainloop_signal(raw->loop, 0);
}

void on_source(pa_context*, const pa_source_info* info, int eol, void* userdata) {
    auto* raw = static_cast<Raw*>(userdata);
    if (eol == 0 && info != nullptr) {
        Raw::Device d = device_of(*info, "source");
        // Ties a monitor to its sink by index; a real source has PA_INVALID_INDEX here.
        d.monitor_of = info->monitor_of_sink;
        raw->sources.push_back(std::move(d));
    }
    pa_threaded_mainloop_signal(raw->loop, 0);
}

/// Descriptions may repeat (two identical cards); the second becomes "Name (2)".
std::string unique_name(std::map<std::string, int>& seen, const Raw::Device& d) {
    const std::string base = d.description.empty() ? d.name : d.description;
    // Counts in the server's order. The caller keeps one map per direction, so an input and an
    // output may both stay "Headset" while a second input becomes "Headset (2)".
    const int n = ++seen[base];
    return n == 1 ? base : base + " (" + std::to_string(n) + ")";
}

// Gives nullptr for PA_INVALID_INDEX, so a source that monitors nothing needs no test of its own.
// The pointer leads into `raw.sinks`.
const Raw::Device* sink_by_index(const Raw& raw, std::uint32_t index) {
    for (const auto& sink : raw.sinks) {
        if (sink.index == index) return &sink;
    }
    return nullptr;
}

/// The server's default source, unless it is a cable's monitor; then the first real source.
std::string default_source(const Raw& raw) {
    auto is_cable_monitor = [&](const Raw::Device& d) {
        const Raw::Device* sink = sink_by_index(raw, d.monitor_of);
        return sink != nullptr && sink->is_cable;
    };
    for (const auto& d : raw.sources) {
        if (d.name == raw.default_source && !is_cable_monitor(d)) return d.name;
    }
    // The default was missing or a cable's monitor: a source that monitors no sink comes next.
    for (const auto& d : raw.sources) {
        if (d.monitor_of == PA_INVALID_INDEX) return d.name;
    }
    // With no real source left, the monitor of an ordinary sink will do. If there are just cable
    // monitors, the empty result leaves the default input unset.
    for (const auto& d : raw.sources) {
        if (!is_cable_monitor(d)) return d.name;
    }
    return {};
}

Endpoint endpoint_of(const Raw::Device& d, Direction direction, std::string name, bool is_default) {
    DeviceInfo info{std::move(name),
                    d.interface_id,
                    direction,
                    d.channels,
                    {},
                    d.rate,
                    is_default,
                    direction == Direction::output && d.is_cable,
                    direction == Direction::output && d.is_null};
    info.sample_rates.assign(std::begin(kOfferedRates), std::end(kOfferedRates));
    // The device's own rate is offered even when it is not in the table: 16000 is added and sorted
    // to the front, while 48000 changes nothing.
    if (std::find(info.sample_rates.begin(), info.sample_rates.end(), d.rate) == info.sample_rates.end()) {
        info.sample_rates.push_back(d.rate);
        std::sort(info.sample_rates.begin(), info.sample_rates.end());
    }
    return Endpoint{std::move(info), d.name, d.latency_us};
}

}  // namespace

Result<Listing> list(Connection& connection) {
    Raw raw;
    // Set before the first query, since each callback signals through it.
    raw.loop = connection.loop();
    pa_context* c = connection.context();
    // Taken after `raw` is declared, so it is released before `raw` goes. The caller need not hold
    // the lock.
    Connection::Lock lock(connection);
    // The queries run one after another, and the first that fails skips the rest. finish_locked()
    // cancels a query that timed out, so no callback writes to `raw` after the return.
    if (!connection.finish_locked(pa_context_get_server_info(c, on_server, &raw)) ||
        !connection.finish_locked(pa_context_get_card_info_list(c, on_card, &raw)) ||
        !connection.finish_locked(pa_context_get_sink_info_list(c, on_sink, &raw)) ||
        !connection.finish_locked(pa_context_get_source_info_list(c, on_source, &raw))) {
        return fail("The sound server did not list its devices: {}", connection.last_error());
    }
    for (auto* group : {&raw.sinks, &raw.sources}) {
        for (auto& d : *group) {
            // A device without a card finds no entry and keeps its "sink:" or "source:" id.
            if (const auto card = raw.cards.find(d.card); card != raw.cards.end())
                d.interface_id = "card:" + card->second;
        }
    }
    // Has to follow the loop above, so that a monitor gets its sink's final id. The monitor of a
    // cardless sink "vantor_cable" ends with "sink:vantor_cable", the same interface as the sink.
    for (auto& d : raw.sources) {
        if (const Raw::Device* sink = sink_by_index(raw, d.monitor_of)) d.interface_id = sink->interface_id;
    }

    Listing listing;
    const std::string source = default_source(raw);
    std::map<std::string, int> seen_inputs, seen_outputs;
    for (const auto& d : raw.sources) {
        listing.endpoints.push_back(endpoint_of(d, Direction::input, unique_name(seen_inputs, d), d.name == source));
        // Takes the name with its suffix, as find() compares that text when a stream is opened on
        // the default.
        if (d.name == source) listing.defaults.input = listing.endpoints.back().info.name;
    }
    for (const auto& d : raw.sinks) {
        // Unlike the input, the default output is taken as the server gives it, even if it is a
        // cable.
        const bool is_default = d.name == raw.default_sink;
        listing.endpoints.push_back(endpoint_of(d, Direction::output, unique_name(seen_outputs, d), is_default));
        if (is_default) listing.defaults.output = listing.endpoints.back().info.name;
    }
    return listing;
}

Status load_null_sink(Connection& connection, std::string_view sink_name, std::string_view description,
                      std::uint32_t rate) {
    // The outer quotes keep the property list one module argument; the inner ones keep a
    // description with spaces one value.
    const std::string arguments =
        fmt::format("sink_name={} rate={} sink_properties=\"device.description='{}'\"", sink_name, rate, description);
    struct Loaded {
        pa_threaded_mainloop* loop;
        // Starts invalid, so a callback that never ran reads as a failure.
        std::uint32_t index = PA_INVALID_INDEX;
    } loaded{connection.loop()};
    auto on_loaded = [](pa_context*, std::uint32_t index, void* userdata) {
        auto* l = static_cast<Loaded*>(userdata);
        l->index = index;
        pa_threaded_mainloop_signal(l->loop, 0);
    };
    Connection::Lock lock(connection);
    // The operation also finishes when the server refuses the module, which shows in the invalid
    // index; both tests are needed.
    if (!connection.finish_locked(
            pa_context_load_module(connection.context(), "module-null-sink", arguments.c_str(), on_loaded, &loaded)) ||
        loaded.index == PA_INVALID_INDEX) {
        return fail("The sound server did not load a null sink: {}", connection.last_error());
    }
    return ok();
}

// Compares the display name exactly, suffix and case included. The pointer leads into `listing`
// and is good only while that lives unchanged.
const Endpoint* find(const Listing& listing, std::string_view name, Direction direction) noexcept {
    for (const Endpoint& e : listing.endpoints) {
        if (e.info.direction == direction && e.info.name == name) return &e;
    }
    return nullptr;
}

}  // namespace vantor::audio_device::pulse
