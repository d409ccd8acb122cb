// A Secret Service of the test's own: a private session bus that starts nothing by itself, and a
// gnome-keyring on it, unlocked with a fixed password. Its keyring files stay in `dir` when it
// stops, so a keyring started again finds the keys stored before.
import { execFile, spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

export async function startSessionBus() {
  const dir = mkdtempSync(path.join(os.tmpdir(), "vantor-bus-"));
  const address = `unix:path=${path.join(dir, "bus")}`;
  // No <servicedir>: a keyring that is stopped stays gone.
  writeFileSync(
    path.join(dir, "bus.conf"),
    `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>${address}</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>`,
  );
  const bus = spawn("dbus-daemon", ["--nofork", `--config-file=${path.join(dir, "bus.conf")}`], { stdio: "ignore" });
  const env = { DBUS_SESSION_BUS_ADDRESS: address };
  const hasOwner = async (name) => {
    try {
      const { stdout } = await promisify(execFile)(
        "dbus-send",
        ["--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", `string:${name}`],
        { env: { ...process.env, ...env } },
      );
      return stdout.includes("boolean true");
    } catch {
      return false;
    }
  };
  for (let i = 0; i < 100 && !(await hasOwner("org.freedesktop.DBus")); i++) await pause(50);
  let keyring = null;
  const secrets = () => hasOwner("org.freedesktop.secrets");
  return {
    env,
    async startKeyring() {
      const home = path.join(dir, "home");
      keyring = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
        env: { ...process.env, ...env, HOME: home, XDG_DATA_HOME: path.join(home, "data"), XDG_RUNTIME_DIR: dir },
        stdio: ["pipe", "ignore", "ignore"],
      });
      keyring.stdin.end("test");
      for (let i = 0; i < 100 && !(await secrets()); i++) await pause(50);
      if (!(await secrets())) throw new Error("gnome-keyring did not start");
    },
    async stopKeyring() {
      keyring?.kill("SIGTERM");
      for (let i = 0; i < 100 && (await secrets()); i++) await pause(50);
      keyring = null;
    },
    stop() {
      keyring?.kill("SIGTERM");
      bus.kill("SIGTERM");
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
