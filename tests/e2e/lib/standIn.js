// The outside services of a run: build/release/bin/vantor-stand-in on a loopback port, and a
// browser that opens what the program asks for by fetching it and following its redirect, as a
// user who approves at once would. Tests steer both through the stand-in's control routes.
import { spawn } from "node:child_process";
import { chmodSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";

const root = path.resolve(import.meta.dirname, "../../..");
const binary = path.join(root, "build/release/bin/vantor-stand-in");

/** Test-only client settings: the stand-in takes any id and secret. */
export const CLIENT = {
  VANTOR_GOOGLE_CLIENT_ID: "e2e-google-client",
  VANTOR_GOOGLE_CLIENT_SECRET: "e2e-google-secret-3f9a",
  VANTOR_DISCORD_CLIENT_ID: "e2e-discord-client",
  VANTOR_DISCORD_CLIENT_SECRET: "e2e-discord-secret-7c1b",
};

/**
 * A build with the web-service settings, whose service nobody answers: the sign-ins are offered, and
 * a guest without an account trace keeps no effect chains. Without these settings (the run's
 * default, as in a build that names no service) nobody can sign in and a guest keeps them.
 */
export const SIGN_IN_SETTINGS = { ...CLIENT, VANTOR_WEB_SERVICE_URL: "http://127.0.0.1:9" };

export async function startStandIn() {
  const child = spawn(binary, [], { stdio: ["pipe", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    child.on("error", reject);
    createInterface({ input: child.stdout }).once("line", resolve);
  });
  const browser = mkdtempSync(path.join(tmpdir(), "vantor-browser-"));
  const opener = path.join(browser, "xdg-open");
  // The program hands over a page that forwards to the consent address, not the address itself.
  writeFileSync(
    opener,
    `#!/bin/sh
url=$1
if [ -f "$1" ]; then url=$(sed -n 's/.*http-equiv="refresh" content="0;url=\\([^"]*\\)".*/\\1/p' "$1" | sed 's/&amp;/\\&/g'); fi
curl -s -L -o /dev/null --max-time 20 "$url" &
`,
  );
  chmodSync(opener, 0o755);
  const control = async (route, body) => {
    const reply = await fetch(`${address}/_stand-in/${route}`, {
      method: body === undefined ? "GET" : "POST",
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!reply.ok) throw new Error(`stand-in ${route}: ${reply.status} ${await reply.text()}`);
    return reply.json();
  };
  return {
    address,
    /** What the program needs to reach every service here, and the browser. */
    env: {
      ...CLIENT,
      VANTOR_WEB_SERVICE_URL: address,
      VANTOR_GOOGLE_ACCOUNTS_URL: address,
      VANTOR_GOOGLE_TOKEN_URL: address,
      VANTOR_GOOGLE_API_URL: address,
      VANTOR_DISCORD_URL: address,
      // Any free port: runs side by side on one machine do not meet on the registered one.
      VANTOR_DISCORD_REDIRECT_PORT: "0",
      PATH: `${browser}:${process.env.PATH}`,
    },
    /** The next consent page answers for this account (`state`, `deny`, `silent` as told). */
    consent: (account) => control("consent", account),
    fail: (prefix, status) => control("fail", { prefix, status }),
    stall: (prefix) => control("stall", { prefix }),
    reset: () => control("reset", {}),
    user: (handle, display_name, key) => control("user", { handle, display_name, key }),
    friendRequest: (from, to) => control("friend-request", { from, to }),
    notify: (handle, kind, title, body = "") => control("notify", { handle, kind, title, body }),
    reports: () => control("reports"),
    users: () => control("users"),
    /** The channel's running broadcast (a liveBroadcasts item), or none with null. */
    broadcast: (item) => control("broadcast", { item }),
    /** The requests received so far whose path starts with `prefix`: method, path and body text. */
    seen: (prefix) => control("seen", { prefix }),
    stop: () => child.kill("SIGTERM"),
  };
}
