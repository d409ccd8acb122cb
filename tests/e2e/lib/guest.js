// Brings a fresh data folder's main window to the dashboard as a guest, with the test
// microphone as input, the cable as output and the headphones as monitor.
import { byId, chooseTestDevices, press, startAsGuest, waitFor } from "./ui.js";

export { byId, waitFor };

export async function startGuestOnTestDevices(driver, profileId) {
  await startAsGuest(driver, profileId);
  await chooseTestDevices(driver);
  await press(driver, "settings-close");
}

/** The sinks these tests use: a microphone, the cable, the headphones, and where a web view's own sound goes. */
export const TEST_SINKS = [
  String.raw`load-module module-null-sink sink_name=mic rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1`,
  String.raw`load-module module-null-sink sink_name=cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1`,
  "load-module module-null-sink sink_name=phones rate=48000 sink_properties=device.description=Headphones norewinds=1",
  "load-module module-null-sink sink_name=web rate=48000 sink_properties=device.description=Speakers norewinds=1",
  "set-default-sink web",
];
