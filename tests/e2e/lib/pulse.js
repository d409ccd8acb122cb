// A PulseAudio server of the test's own: a private socket, no D-Bus, null sinks as devices. A
// null sink's monitor is a microphone. Hand `env` to openSession to point the program at it.
import { execFile, spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";

/** A microphone, the cable, the headphones, and where a web view's own sound goes, as the window tests choose them. */
export const TEST_SINKS = [
  String.raw`load-module module-null-sink sink_name=mic rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1`,
  String.raw`load-module module-null-sink sink_name=cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1`,
  "load-module module-null-sink sink_name=phones rate=48000 sink_properties=device.description=Headphones norewinds=1",
  "load-module module-null-sink sink_name=web rate=48000 sink_properties=device.description=Speakers norewinds=1",
  "set-default-sink web",
];

/** A microphone and the cable as the server's defaults, so that the engine's own start finds them. */
export const DEFAULT_DEVICE_SINKS = [
  String.raw`load-module module-null-sink sink_name=mic rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1`,
  String.raw`load-module module-null-sink sink_name=cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1`,
  "set-default-sink cable",
  "set-default-source mic.monitor",
];

export async function startPulse(sinkLines) {
  const dir = mkdtempSync(path.join(os.tmpdir(), "vantor-pulse-"));
  const socket = path.join(dir, "native");
  const script = [`load-module module-native-protocol-unix socket=${socket}`, ...sinkLines].join("\n");
  writeFileSync(path.join(dir, "default.pa"), `${script}\n`);
  const server = spawn(
    "pulseaudio",
    ["-n", "-F", path.join(dir, "default.pa"), "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes"],
    { env: { ...process.env, HOME: dir, PULSE_RUNTIME_PATH: dir, DBUS_SESSION_BUS_ADDRESS: "disabled:" }, stdio: "ignore" },
  );
  const deadline = Date.now() + 10_000;
  while (!existsSync(socket)) {
    if (Date.now() > deadline || server.exitCode !== null) throw new Error("pulseaudio did not start");
    await new Promise((r) => setTimeout(r, 50));
  }
  return {
    dir,
    env: { PULSE_SERVER: `unix:${socket}` },
    /** Runs pactl against this server and returns its output. */
    async pactl(...args) {
      const { stdout } = await promisify(execFile)("pactl", args, {
        env: { ...process.env, PULSE_SERVER: `unix:${socket}` },
      });
      return stdout.trim();
    },
    /** Takes the null sink `name` away, as a device that is unplugged; the returned function plugs it in again. */
    async unplug(name) {
      const modules = (await this.pactl("list", "short", "modules")).split("\n").map((line) => line.split("\t"));
      const [index, module, args] = modules.find(([, , a]) => a?.split(" ").includes(`sink_name=${name}`)) ?? [];
      if (!index) throw new Error(`no sink ${name}`);
      await this.pactl("unload-module", index);
      // pactl hands its words on joined by spaces: the arguments can go as they were listed.
      return () => this.pactl("load-module", module, args);
    },
    stop() {
      server.kill("SIGTERM");
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
