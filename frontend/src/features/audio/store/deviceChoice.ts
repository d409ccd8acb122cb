import type { AudioPrefs } from "../prefs";
import type { AudioApi, DeviceInfo, DeviceList } from "../records";
import type { DevicesSlice } from "./types";

type Chosen = Pick<AudioPrefs, "inputDevice" | "outputDevice" | "monitorDevice">;

const listed = (list: DeviceInfo[], name: string | null) =>
  name !== null && list.some((d) => d.name === name) ? name : null;

/**
 * What a fresh device list changes. Each role not chosen yet takes the saved device when it is
 * listed, else: the default input; the cable (else the default output) for the main output, so
 * the stream hears the mix; and the default output for the monitor unless it is a cable, so the
 * headphone feed never goes on air, or the null sink whose monitor is the microphone. Saved devices that are gone are named.
 */
export function devicesFromList(
  list: DeviceList,
  api: AudioApi,
  saved: Chosen,
  current: Chosen,
): Partial<DevicesSlice> {
  const inputs = list.inputs ?? [];
  const outputs = list.outputs ?? [];
  const cable = outputs.find((d) => d.is_vb_cable)?.name ?? null;
  const input = listed(inputs, current.inputDevice ?? saved.inputDevice) ?? list.default_input;
  const microphone = inputs.find((d) => d.name === input)?.interface_id;
  // The null sink that the microphone records would sing the headphone feed back.
  const feedsMicrophone = (d: DeviceInfo) => d.is_virtual && d.interface_id === microphone;
  const defaultMonitor =
    outputs.find((d) => d.name === list.default_output && !d.is_vb_cable && !feedsMicrophone(d))
      ?.name ?? null;
  const gone = (names: DeviceInfo[], name: string | null) =>
    name !== null && listed(names, name) === null;
  const change: Partial<DevicesSlice> = {
    devices: list,
    devicesMissing: {
      ...(gone(inputs, saved.inputDevice) && { input: saved.inputDevice as string }),
      ...(gone(outputs, saved.outputDevice) && { output: saved.outputDevice as string }),
    },
  };
  if (current.inputDevice === null)
    change.inputDevice = listed(inputs, saved.inputDevice) ?? list.default_input ?? null;
  if (current.outputDevice === null) {
    change.outputDevice =
      listed(outputs, saved.outputDevice) ?? cable ?? list.default_output ?? null;
  }
  if (current.monitorDevice === null) {
    const kept = listed(outputs, saved.monitorDevice);
    change.monitorDevice = kept ?? defaultMonitor;
    if (kept === null && saved.monitorDevice !== null && api !== "asio") {
      change.monitorFallback = {
        requested: saved.monitorDevice,
        actual: null,
        reason: "persisted_missing",
      };
    }
  }
  return change;
}
