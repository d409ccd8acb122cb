// Drives Debian's Chromium through its DevTools protocol and the overlay server through
// overlay-stand. Node 20 needs --experimental-websocket for the protocol's socket.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";

export const TEMPLATES = [
  "simple-white-a", "simple-white-b", "simple-black-a", "simple-black-b", "mini", "text-only", "label",
  "ranking", "kadomaru", "shirowaku", "neon", "aurora", "sakura",
];

export const DEFAULT_THEME = {
  preset: "default", accent: "", font: "gothic", outline: 0, glow: 0, animation: "fade", bg_opacity: 100,
  scale: 100, uppercase: true, sung_color: "", sung_scale: 100, sung_max_visible: 0,
};

/** A set list as the set-list commands would publish it: rows before `current` sung. */
export function setlist(titles, current, name = "Friday night") {
  return {
    current_index: current,
    setlist_name: name,
    entries: titles.map(([title, artist, key], i) => ({
      title, artist, key_offset: key ?? 0,
      state: i < current ? "played" : i === current ? "current" : i === current + 1 ? "next" : "upcoming",
    })),
  };
}

/** overlay-stand: one request a line, each answered by "ok" or "error …". */
export class Stand {
  constructor() {
    this.child = spawn(process.env.OVERLAY_STAND, [], { stdio: ["pipe", "pipe", "inherit"] });
    this.lines = [];
    this.waiters = [];
    createInterface({ input: this.child.stdout }).on("line", (line) => {
      const waiter = this.waiters.shift();
      if (waiter) waiter(line);
      else this.lines.push(line);
    });
  }
  nextLine() {
    const line = this.lines.shift();
    return line !== undefined ? Promise.resolve(line) : new Promise((resolve) => this.waiters.push(resolve));
  }
  async request(line) {
    this.child.stdin.write(`${line}\n`);
    const out = [];
    for (;;) {
      const answer = await this.nextLine();
      if (answer === "ok") return out;
      if (answer.startsWith("error")) throw new Error(answer);
      out.push(answer);
    }
  }
  async start(port) {
    const [line] = await this.request(port ? `start ${port}` : "start");
    this.port = Number(line.split(" ")[1]);
    return this.port;
  }
  stop() { return this.request("stop"); }
  publish(state) { return this.request(`publish ${JSON.stringify(state)}`); }
  theme(fields) { return this.request(`theme ${JSON.stringify({ ...DEFAULT_THEME, ...fields })}`); }
  close() { this.child.stdin.end(); }
}

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), "overlay-chromium-"));
    const args = ["--headless=new", "--remote-debugging-port=0", `--user-data-dir=${profile}`, "--no-first-run",
      "--no-default-browser-check", "--disable-gpu", "--hide-scrollbars", "--mute-audio", "about:blank"];
    if (process.getuid?.() === 0) args.unshift("--no-sandbox");
    const child = spawn(process.env.CHROMIUM ?? "chromium", args, { stdio: ["ignore", "ignore", "pipe"] });
    const address = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error("Chromium did not start")), 30000);
      createInterface({ input: child.stderr }).on("line", (line) => {
        const found = line.match(/DevTools listening on (ws:\/\/\S+)/);
        if (found) { clearTimeout(timer); resolve(found[1]); }
      });
    });
    const browser = new Browser(child, profile, new WebSocket(address));
    await new Promise((resolve) => browser.socket.addEventListener("open", resolve, { once: true }));
    return browser;
  }
  constructor(child, profile, socket) {
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    socket.addEventListener("message", (event) => {
      const message = JSON.parse(event.data);
      if (message.method) {
        for (const listener of this.listeners) listener(message);
        return;
      }
      const waiter = this.pending.get(message.id);
      if (!waiter) return;
      this.pending.delete(message.id);
      if (message.error) waiter.reject(new Error(message.error.message));
      else waiter.resolve(message.result);
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
  async page(width = 520, height = 640) {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send("Page.enable");
    await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: false });
    await page.send("Emulation.setDefaultBackgroundColorOverride", { color: { r: 0, g: 0, b: 0, a: 0 } });
    return page;
  }
  async close() {
    const exited = this.child.exitCode !== null || this.child.signalCode !== null
      ? Promise.resolve()
      : new Promise((resolve) => this.child.once("exit", resolve));
    // Asked to close, the browser ends its helpers before it exits; killed, it leaves them writing.
    const asked = await Promise.race([
      this.send("Browser.close").then(() => true, () => false),
      exited.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 5000)),
    ]);
    if (!asked) this.child.kill();
    await exited;
    this.socket.close();
    // A helper may still write into the profile for a moment; a profile left in /tmp fails nothing.
    for (let attempt = 0; ; attempt++) {
      try {
        rmSync(this.profile, { recursive: true, force: true });
        return;
      } catch (error) {
        if (attempt === 50) return console.warn(`the browser profile ${this.profile} stays: ${error.message}`);
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
    }
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
  }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  /** The next protocol event `method` of this page. */
  next(method) {
    return new Promise((resolve) => {
      const listener = (message) => {
        if (message.method !== method || message.sessionId !== this.sessionId) return;
        this.browser.listeners.delete(listener);
        resolve(message.params);
      };
      this.browser.listeners.add(listener);
    });
  }
  goto(url) { return this.send("Page.navigate", { url }); }
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression, returnByValue: true, awaitPromise: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }
  /** Polls `expression` until it is truthy; its last value comes back. */
  async until(expression, what, timeoutMs = 8000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      let value;
      try { value = await this.evaluate(expression); } catch { value = undefined; }
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
}

export const overlayUrl = (port, template, hide) =>
  `http://127.0.0.1:${port}/?template=${template}${hide ? `&hide=${hide}` : ""}`;
