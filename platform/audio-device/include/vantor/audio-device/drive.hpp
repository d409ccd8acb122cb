#pragma once
/// The device requests of `vantor-drive` ("drive" lines), answered on the simulated devices.
///
///     {"drive":"devices","args":{"devices":[{"name":"Interface","input":true,"output":true,
///                                            "rate":44100,"ppm":150}]}}
///     {"drive":"render","args":{"seconds":2,"loop":false,"play":{"Interface":"mic.f32"},
///                               "record":{"Virtual Cable":"cable.f32"}}}
///       -> {"blocks":375,"mean_us":41.2,"p999_us":88.0,"allocations":0}

#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::audio_device {

class SimulatedDevices;

/// Answers one drive request: "devices" (null) or "render" (the report). Fails with a clear text
/// on an unknown name or bad arguments, changing nothing.
[[nodiscard]] Result<json::Value> handle_drive_request(SimulatedDevices& devices, std::string_view name,
                                                       const json::Value& args);

/// The same on the process's simulated devices (`use_simulated_devices`); fails when the real
/// devices are in use.
[[nodiscard]] Result<json::Value> handle_drive_request(std::string_view name, const json::Value& args);

}  // namespace vantor::audio_device
