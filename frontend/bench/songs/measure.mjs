// Opens the bench page in headless Chromium over the DevTools protocol, waits for the page's own
// figures and prints them. Usage: node --experimental-websocket bench/songs/measure.mjs URL
import { spawn } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const url = process.argv[2];
const browser = spawn("chromium", [
  "--headless=new",
  "--no-sandbox",
  "--disable-gpu",
  "--allow-file-access-from-files",
  "--window-size=1024,600",
  "--remote-debugging-port=0",
  `--user-data-dir=${mkdtempSync(join(tmpdir(), "song-bench-"))}`,
  "about:blank",
]);
const endpoint = await new Promise((resolve) => {
  browser.stderr.on("data", (chunk) => {
    const found = /ws:\/\/\S+/.exec(String(chunk));
    if (found) resolve(found[0]);
  });
});
const port = new URL(endpoint).port;
const [target] = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
const socket = new WebSocket(target.webSocketDebuggerUrl);
await new Promise((resolve) => socket.addEventListener("open", resolve));
let next = 0;
const pending = new Map();
socket.addEventListener("message", (event) => {
  const reply = JSON.parse(event.data);
  pending.get(reply.id)?.(reply.result);
});
const send = (method, params = {}) =>
  new Promise((resolve) => {
    next += 1;
    pending.set(next, resolve);
    socket.send(JSON.stringify({ id: next, method, params }));
  });
await send("Page.navigate", { url });
for (let tries = 0; tries < 120; tries += 1) {
  await new Promise((r) => setTimeout(r, 250));
  const { result } = await send("Runtime.evaluate", {
    expression: "document.getElementById('bench')?.textContent ?? ''",
  });
  if (result.value) {
    process.stdout.write(`${result.value}\n`);
    break;
  }
}
browser.kill();
process.exit(0);
