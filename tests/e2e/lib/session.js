// Starts WebKitWebDriver, which starts vantor-desk with the test switch, and hands out a
// selenium session on its main window. Everything listens on loopback ports chosen by the
// system and is stopped by `close`.
import { spawn, execFile } from "node:child_process";
import { createServer } from "node:http";
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import os from "node:os";
import net from "node:net";
import path from "node:path";
import { after, before } from "node:test";
import { promisify } from "node:util";
import { Capabilities, WebDriver } from "selenium-webdriver";
import { Executor, HttpClient } from "selenium-webdriver/http/index.js";

const root = path.resolve(import.meta.dirname, "../../..");
export const binary = process.env.VANTOR_DESK ?? path.join(root, "build/release/bin/vantor-desk");
export const shots = process.env.VANTOR_E2E_SHOTS ?? path.join(root, "build/release/e2e");

/**
 * The data folder of this test file's programs, unless a test names its own: one for each file below
 * the run's, so that what one file's programs keep (a guest's effect chains, where nobody can sign
 * in, a page store, a snapshot) never reaches another file's.
 */
const fileDataHome = () => {
  const file = process.argv[1] ? path.basename(process.argv[1]).replace(/\.test\.js$/, "") : "";
  return file && process.env.XDG_DATA_HOME ? path.join(process.env.XDG_DATA_HOME, "files", file) : process.env.XDG_DATA_HOME;
};

/** What the program has logged so far, in its data folder below `dataHome`; "" before its first line. */
export function programLog(dataHome = fileDataHome()) {
  try {
    return readFileSync(path.join(dataHome, "NORVYKA/VantorStudio/logs/vantor.log"), "utf8");
  } catch {
    return "";
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, "127.0.0.1", () => resolve(socket.end() && true));
      socket.on("error", () => resolve(false));
    });
    if (open) return;
    if (Date.now() > deadline) throw new Error(`nothing listens on port ${port}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/// A site of another origin: plain HTTP on a loopback port. "/sign-in" sets a lasting cookie;
/// every page shows the cookies it was sent.
export async function startForeignSite() {
  const served = [];
  const server = createServer((request, response) => {
    response.on("finish", () => served.push(request.url));
    const headers = { "content-type": "text/html; charset=utf-8" };
    if (request.url === "/sign-in") headers["set-cookie"] = "session=signed-in; Max-Age=3600; Path=/";
    response.writeHead(200, headers);
    const cookies = (request.headers.cookie ?? "").replace(/[<&]/g, "");
    response.end(`<!doctype html><title>foreign</title><p>another origin</p><p id="cookies">${cookies}</p>`);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    /** The paths whose answers were sent in full, in order. */
    served: () => [...served],
    close: () => server.close(),
  };
}

/// Whether the process `pid` is gone within `timeoutMs`.
export async function ended(pid, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      process.kill(pid, 0);
    } catch {
      return true;
    }
    if (Date.now() > deadline) return false;
    await new Promise((r) => setTimeout(r, 50));
  }
}

/// A stand-in for the program that runs it and keeps its exit code: hand `binary` to openSession as
/// `program`;
/// `exitCode()` is null until the program has ended.
export function recordingExitCode() {
  const dir = mkdtempSync(path.join(os.tmpdir(), "vantor-exit-"));
  const wrapper = path.join(dir, "vantor-desk");
  const file = path.join(dir, "exit-code");
  writeFileSync(wrapper, `#!/bin/sh\n'${binary}' "$@"\necho $? > '${file}.tmp' && mv '${file}.tmp' '${file}'\n`);
  chmodSync(wrapper, 0o755);
  return {
    binary: wrapper,
    exitCode() {
      try {
        return Number(readFileSync(file, "utf8").trim());
      } catch {
        return null;
      }
    },
  };
}

/// `env` adds variables to the program's environment (the driver hands its own on); `program`
/// replaces the binary that the driver starts; `acceptInsecureCerts` lets this session's views
/// accept a self-signed certificate (a local HTTPS stand-in), which only a driven session can ask for.
export async function openSession({ env = {}, program = binary, acceptInsecureCerts = false } = {}) {
  const port = await freePort();
  const driverProcess = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], {
    stdio: ["ignore", "inherit", "inherit"],
    env: { ...process.env, XDG_DATA_HOME: fileDataHome(), ...env },
  });
  await waitForPort(port, 10_000);
  const capabilities = new Capabilities();
  capabilities.set("webkitgtk:browserOptions", { binary: program, args: ["--automation"] });
  if (acceptInsecureCerts) capabilities.setAcceptInsecureCerts(true);
  // The driver starts the program when the session is created: the start of its clock.
  const started = Date.now();
  const driver = await WebDriver.createSession(
    new Executor(new HttpClient(`http://127.0.0.1:${port}`)),
    capabilities,
  );
  await driver.getSession();
  /// The program's process: the driver's one child.
  const programPid = async () => {
    const { stdout } = await promisify(execFile)("pgrep", ["-P", String(driverProcess.pid)]);
    return Number(stdout.trim().split("\n")[0]);
  };
  const pid = await programPid().catch(() => 0);
  return {
    driver,
    started,
    programPid,
    /// Ends the session and makes sure that its program is gone: a program left running would keep
    /// its ports, its data folder and its sound streams from the next test.
    async close() {
      // A driver that does not answer the quit (a program stuck half-way through a failed test)
      // must not hold the run open: the program is ended below either way.
      let timer;
      const bounded = new Promise((r) => {
        timer = setTimeout(r, 10_000);
      });
      await Promise.race([driver.quit().catch(() => {}), bounded]);
      clearTimeout(timer);
      driverProcess.kill("SIGTERM");
      if (pid && !(await ended(pid, 5_000))) {
        console.warn(`the program ${pid} outlived its session; ending it`);
        process.kill(pid, "SIGKILL");
        await ended(pid, 5_000);
      }
    },
  };
}

/// One session for the tests of the enclosing `describe`: opened, its page loaded, before them and
/// ended after them. Its `driver` is there from the first test on.
export function sessionForSuite(options) {
  const suite = { session: null, driver: null };
  before(async () => {
    suite.session = await openSession(options);
    suite.driver = suite.session.driver;
    await suite.driver.wait(() => suite.driver.executeScript("return document.readyState === 'complete'"), 10_000);
  });
  after(async () => {
    await suite.session?.close();
  });
  return suite;
}

/// Calls the page's bridge in "main" and returns {ok} or {err}.
export function call(driver, kind, ...args) {
  return driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const [kind, a, b, c] = arguments;
     const api = window.__vantor;
     const promise = kind === "invoke" ? api.invoke(a, b) : api.shell(a, b, c);
     promise.then((ok) => done({ ok }), (err) => done({ err: String(err) }));`,
    kind,
    ...args,
  );
}

/// A picture of the whole screen of the private display, for a person to look at, taken once the
/// page of `driver`'s current window has painted its latest change.
export async function shoot(driver, name) {
  await driver.executeAsyncScript(
    "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 100)));",
  );
  mkdirSync(shots, { recursive: true });
  const file = path.join(shots, `${name}.png`);
  await promisify(execFile)("import", ["-window", "root", file]);
  return file;
}

/// Makes the window other than `mainHandle` the driver's current one once it shows `url`.
export async function switchToSecondWindow(driver, mainHandle, url) {
  let other;
  await driver.wait(async () => {
    other = (await driver.getAllWindowHandles()).find((h) => h !== mainHandle);
    return other !== undefined;
  }, 5_000);
  await driver.switchTo().window(other);
  await driver.wait(async () => (await driver.getCurrentUrl()).startsWith(url), 5_000);
}
