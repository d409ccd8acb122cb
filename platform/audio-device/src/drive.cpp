// The "devices" and "render" lines of vantor-drive.

#include "vantor/audio-device/drive.hpp"

#include <cmath>

#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/base/json_read.hpp"

namespace vantor::audio_device {
namespace {

/// A member that may be absent or null; `fallback` then.
template <class T>
Result<T> member(const json::Value& object, std::string_view key, T fallback, std::string_view where) {
    // Only absence and null give the fallback. A value that `json::to` cannot read as T is an
    // error naming the request and the key, so a mistyped member is not silently replaced.
    const json::Value* value = object.find(key);
    if (value == nullptr || value->is_null()) return fallback;
    auto read = json::to<T>(*value);
    if (!read) return fail("{}: `{}`: {}", where, key, read.error().message);
    return read;
}

// Stops at the first member that cannot be read. An entry with only a name and `input` true
// becomes an input at 48000 Hz with 0 ppm of clock error.
Result<SimulatedDevice> device_of(const json::Value& entry) {
    if (!entry.is_object()) return fail("devices: each device is an object with a name");
    auto name = member<std::string>(entry, "name", "", "devices");
    if (!name) return tl::unexpected(name.error());
    auto input = member<bool>(entry, "input", false, "devices");
    if (!input) return tl::unexpected(input.error());
    auto output = member<bool>(entry, "output", false, "devices");
    if (!output) return tl::unexpected(output.error());
    auto rate = member<std::uint32_t>(entry, "rate", 48000, "devices");
    if (!rate) return tl::unexpected(rate.error());
    auto ppm = member<double>(entry, "ppm", 0.0, "devices");
    if (!ppm) return tl::unexpected(ppm.error());
    // Beyond ±10 % no device clock is plausible, and at -1e6 ppm the clock would stop.
    if (!std::isfinite(*ppm) || std::fabs(*ppm) > 1e5) return fail("devices: `ppm` of {} is out of range", *name);
    return SimulatedDevice{*name, *input, *output, *rate, *ppm};
}

// Parses the whole list before touching `devices`, so one bad entry leaves the present set as it
// was. An empty list passes and is handed on as an empty vector.
Result<json::Value> set_devices(SimulatedDevices& devices, const json::Value& args) {
    const json::Value* list = args.find("devices");
    if (list == nullptr || !list->is_array()) return fail("devices: `devices` must be a list of devices");
    std::vector<SimulatedDevice> parsed;
    for (const json::Value& entry : list->as_array()) {
        auto device = device_of(entry);
        if (!device) return tl::unexpected(device.error());
        parsed.push_back(std::move(*device));
    }
    if (auto set = devices.set_devices(std::move(parsed)); !set) return tl::unexpected(set.error());
    // Success has nothing to tell, so the reply is a JSON null.
    return nullptr;
}

// Reads one device-to-file map for `render`, such as "Speakers" to "out.wav". An absent or null
// member is an empty map, not an error; a value that is not a string fails the whole request.
Result<std::map<std::string, std::string>> files_of(const json::Value& args, std::string_view key) {
    std::map<std::string, std::string> files;
    const json::Value* map = args.find(key);
    if (map == nullptr || map->is_null()) return files;
    if (!map->is_object()) return fail("render: `{}` must map device names to files", key);
    for (const auto& [device, path] : map->as_object()) {
        if (!path.is_string()) return fail("render: `{}` of {} must be a file name", key, device);
        files[device] = path.as_string();
    }
    return files;
}

// Rounds halves away from zero: 12.34 becomes 123.4, then 123, then 12.3.
double one_decimal(double x) {
    return std::round(x * 10.0) / 10.0;
}

// `seconds` is checked by hand because it has no fallback, unlike the members read with `member`
// and `files_of`. Only its type is checked here; the value goes to the devices as given.
Result<json::Value> render(SimulatedDevices& devices, const json::Value& args) {
    const json::Value* seconds = args.find("seconds");
    if (seconds == nullptr || !seconds->is_number()) return fail("render: `seconds` (a number) is required");
    auto loop = member<bool>(args, "loop", false, "render");
    if (!loop) return tl::unexpected(loop.error());
    auto play = files_of(args, "play");
    if (!play) return tl::unexpected(play.error());
    auto record = files_of(args, "record");
    if (!record) return tl::unexpected(record.error());
    // The braces fill the request by position: seconds, loop, files to play, files to record.
    // `play` and `record` have the same type, so swapping them would still compile.
    auto report = devices.render({seconds->as_double(), *loop, std::move(*play), std::move(*record)});
    if (!report) return tl::unexpected(report.error());
    return json::object({{"blocks", report->blocks},
                         {"mean_us", one_decimal(report->mean_us)},
                         {"p999_us", one_decimal(report->p999_us)},
                         {"allocations", report->allocations}});
}

}  // namespace

// Null is let through like an object, for requests sent without arguments; a list, a number or a
// string is refused before the name is looked at.
Result<json::Value> handle_drive_request(SimulatedDevices& devices, std::string_view name, const json::Value& args) {
    if (!args.is_object() && !args.is_null()) return fail("drive {}: `args` must be an object", name);
    if (name == "devices") return set_devices(devices, args);
    if (name == "render") return render(devices, args);
    return fail("drive {}: no such request (there are \"devices\" and \"render\")", name);
}

// Finds the simulated devices in use and passes the request to the overload above. A null pointer
// means that the real devices are in use, and then nothing is run.
Result<json::Value> handle_drive_request(std::string_view name, const json::Value& args) {
    SimulatedDevices* devices = simulated_devices();
    if (devices == nullptr) return fail("drive {}: the real devices are in use, not the simulated ones", name);
    return handle_drive_request(*devices, name, args);
}

}  // namespace vantor::audio_device
