import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { promisify } from "node:util";
import { call, openSession, programLog, shoot, startForeignSite, switchToSecondWindow } from "../lib/session.js";
import { answerFileDialog, findWindow, xdotool } from "../lib/ui.js";

/**
 * Returns once the core sends `event` to the page: the page's own listen() asks for it without
 * waiting for the answer, so ask again and wait for this one.
 */
async function listening(driver, event) {
  assert.deepEqual(await call(driver, "shell", "event", "listen", { event }), { ok: null });
}

describe("vantor-desk", () => {
  let session;
  let driver;
  let foreign;
  let service;

  before(async () => {
    foreign = await startForeignSite();
    // A local stand-in of the web service: plain HTTP is in scope only for such a loopback override.
    service = await startForeignSite();
    session = await openSession({ env: { VANTOR_WEB_SERVICE_URL: service.url } });
    driver = session.driver;
    await driver.wait(() => driver.executeScript("return document.readyState === 'complete'"), 10_000);
  });

  after(async () => {
    await session?.close();
    foreign?.close();
    service?.close();
  });

  it("opens the main window at 1280 × 800 with the embedded page, in either theme", async () => {
    assert.match(await driver.getCurrentUrl(), /^vantor:\/\/app\//);
    const size = await driver.executeScript("return [window.innerWidth, window.innerHeight, devicePixelRatio]");
    assert.deepEqual(size, [1280, 800, 1]);
    const version = await call(driver, "shell", "app", "version");
    assert.deepEqual(version, { ok: "0.7.11" });
    await driver.executeScript("document.documentElement.dataset.theme = 'light'");
    await shoot(driver, "main-light");
    await driver.executeScript("document.documentElement.dataset.theme = 'dark'");
    await shoot(driver, "main-dark");

    // Neither the keyboard nor the wheel zooms the page.
    const window = await findWindow("Vantor Studio");
    const hints = await promisify(execFile)("xprop", ["-id", window, "WM_NORMAL_HINTS", "_NET_WM_ICON"]);
    assert.match(hints.stdout, /minimum size: 1024 by 600/);
    assert.match(hints.stdout, /Icon \(32 x 32\)/);
    await xdotool("windowfocus", "--sync", window);
    await xdotool("mousemove", "640", "400");
    await driver.executeScript(
      `window.__shifted = false;
       addEventListener("keydown", (e) => { if (e.key === "Shift") window.__shifted = true; });`,
    );
    await xdotool("key", "ctrl+plus", "ctrl+equal", "ctrl+minus");
    await xdotool("keydown", "ctrl", "click", "4", "click", "4", "keyup", "ctrl");
    // The window takes its input in order: once a key pressed after them reaches the page, the
    // zoom keys and the wheel have been handled.
    await xdotool("key", "shift");
    await driver.wait(() => driver.executeScript("return window.__shifted"), 5_000, "the keys do not reach the page");
    assert.deepEqual(await driver.executeScript("return [window.innerWidth, window.innerHeight]"), [1280, 800]);
  });

  it("answers a command from the page, and its failure with the message text", async () => {
    const args = { channel: "vocal", volume: 0.5, text: "歌枠", nested: [1, null, true] };
    assert.deepEqual(await call(driver, "invoke", "e2e_echo", args), { ok: args });
    assert.deepEqual(await call(driver, "invoke", "no_such_command", {}), {
      err: "Command no_such_command not found",
    });
  });

  it("delivers events from the program to every listener until it stops listening", async () => {
    await driver.executeScript(`
      window.__events = [];
      window.__stopA = window.__vantor.listen("audio:auto-recovered", (e) => window.__events.push(["a", e]));
      window.__stopB = window.__vantor.listen("audio:auto-recovered", (e) => window.__events.push(["b", e]));`);
    const emit = (payload) => call(driver, "invoke", "e2e_emit", { event: "audio:auto-recovered", payload });
    assert.deepEqual(await emit("stream error on Interface"), { ok: null });
    await driver.wait(() => driver.executeScript("return window.__events.length === 2"), 5_000);
    await driver.executeScript("window.__stopA()");
    assert.deepEqual(await emit({ attempt: 2 }), { ok: null });
    await driver.wait(() => driver.executeScript("return window.__events.length === 3"), 5_000);
    await driver.executeScript("window.__stopB()");
    assert.deepEqual(await driver.executeScript("return window.__events"), [
      ["a", "stream error on Interface"],
      ["b", "stream error on Interface"],
      ["b", { attempt: 2 }],
    ]);
  });

  it("reports the window's geometry and its resizes", async () => {
    const shell = async (op) => (await call(driver, "shell", "window", op, { label: "main" })).ok;
    assert.deepEqual(await shell("outer_size"), { width: 1280, height: 800 });
    assert.equal(await shell("scale_factor"), 1);
    const monitor = await shell("current_monitor");
    assert.deepEqual([monitor.position, monitor.size, monitor.scaleFactor], [
      { x: 0, y: 0 },
      { width: 1920, height: 1080 },
      1,
    ]);
    assert.deepEqual(Object.keys(await shell("outer_position")), ["x", "y"]);

    await driver.executeScript(`
      window.__sizes = [];
      window.__stopSizes = window.__vantor.listen("window:main:resized", (size) => window.__sizes.push(size));`);
    await listening(driver, "window:main:resized");
    await driver.manage().window().setRect({ width: 1100, height: 700 });
    await driver.wait(
      () => driver.executeScript("return window.__sizes.some((s) => s.width === 1100 && s.height === 700)"),
      5_000,
    );
    await driver.manage().window().setRect({ width: 1280, height: 800 });
    await driver.executeScript("window.__stopSizes()");
  });

  it("refuses shell operations outside the grant", async () => {
    for (const [plugin, op] of [
      ["window", "minimize"],
      ["window", "set_title"],
      ["process", "exit"],
      ["shell", "open"],
    ]) {
      assert.deepEqual(await call(driver, "shell", plugin, op, {}), {
        err: `Shell operation ${plugin}.${op} is not allowed in window main`,
      });
    }
  });

  it("fetches for the page from the web service only", async () => {
    const answer = await call(driver, "shell", "http", "fetch", {
      url: `${service.url}api/v1/me?x=1`,
      method: "GET",
      headers: { Accept: "text/html" },
    });
    assert.equal(answer.ok?.status, 200, JSON.stringify(answer));
    assert.match(answer.ok.body, /another origin/);
    assert.equal(answer.ok.headers["content-type"], "text/html; charset=utf-8");
    assert.deepEqual(await call(driver, "shell", "http", "fetch", { url: foreign.url }), {
      err: `URL not allowed by the fetch scope: ${foreign.url}`,
    });
  });

  it("keeps the main window on its own origin", async () => {
    const refusal = `refused to show ${foreign.url} from the main window`;
    const refusals = () => programLog().split(refusal).length - 1;
    const before = refusals();
    await driver.executeScript("location.href = arguments[0]", foreign.url);
    await driver.wait(() => refusals() > before, 10_000, "the main window does not refuse the foreign page");
    assert.match(await driver.getCurrentUrl(), /^vantor:\/\/app\//);
    // A frame of another origin is refused as well, so it never reaches the bridge.
    const framed = await driver.executeAsyncScript(
      `const done = arguments[1];
       const frame = document.createElement("iframe");
       frame.src = arguments[0];
       document.body.append(frame);
       setTimeout(() => { let href; try { href = frame.contentWindow.location.href; } catch { href = "cross-origin"; }
                          frame.remove(); done(href); }, 700);`,
      foreign.url,
    );
    assert.notEqual(framed, "cross-origin");
    assert.equal((await call(driver, "invoke", "e2e_echo", 1)).ok, 1);
  });

  it("gives a page of another origin in a second window no bridge", async () => {
    const mainHandle = await driver.getWindowHandle();
    const created = await call(driver, "shell", "webview", "create", {
      label: "yt-login",
      url: foreign.url,
      title: "foreign",
      width: 500,
      height: 700,
      center: true,
    });
    assert.deepEqual(created, { ok: null });
    assert.deepEqual((await call(driver, "shell", "window", "list")).ok.sort(), ["main", "yt-login"]);

    await switchToSecondWindow(driver, mainHandle, foreign.url);
    await shoot(driver, "foreign-window");
    const reach = await driver.executeScript(
      "return [typeof window.__vantor, typeof window.__vantorDispatch, typeof window.webkit?.messageHandlers?.vantor]",
    );
    assert.deepEqual(reach, ["undefined", "undefined", "undefined"]);

    await driver.switchTo().window(mainHandle);
    assert.deepEqual(await call(driver, "shell", "window", "close", { label: "yt-login" }), { ok: null });
    await driver.wait(async () => (await driver.getAllWindowHandles()).length === 1, 5_000);
  });

  it("loads pages in hidden windows too, in the one profile that all windows share", async () => {
    const create = (label, url, visible) =>
      call(driver, "shell", "webview", "create", { label, url, visible, width: 480, height: 600 });
    assert.deepEqual(await create("yt-logout", `${foreign.url}sign-in`, false), { ok: null });
    await driver.wait(() => foreign.served().includes("/sign-in"), 10_000, "the hidden window never loaded its page");
    assert.deepEqual(await call(driver, "shell", "window", "destroy", { label: "yt-logout" }), { ok: null });

    const mainHandle = await driver.getWindowHandle();
    assert.deepEqual(await create("yt-player", `${foreign.url}watch`, true), { ok: null });
    await switchToSecondWindow(driver, mainHandle, `${foreign.url}watch`);
    assert.equal(await driver.executeScript("return document.getElementById('cookies').textContent"), "session=signed-in");
    await driver.switchTo().window(mainHandle);
    assert.deepEqual(await call(driver, "shell", "window", "destroy", { label: "yt-player" }), { ok: null });
  });

  it("opens a native file dialog for the page and hands back the chosen path", async () => {
    const track = path.join(mkdtempSync(path.join(tmpdir(), "vantor-e2e-")), "track.wav");
    writeFileSync(track, "");
    const chosen = call(driver, "shell", "dialog", "open", {
      title: "Choose a track",
      filters: [{ name: "Audio", extensions: ["wav", "mp3"] }],
    });
    await answerFileDialog("Choose a track", track);
    assert.deepEqual(await chosen, { ok: track });
  });

  it("lets the page decide when the main window is asked to close", async () => {
    // A guest is asked before the page closes the window, so the window stays for the checks.
    await driver.executeScript(
      `localStorage.setItem("user_profile", JSON.stringify({ name: "Guest_e2e", avatar: "", loggedIn: true }));
       window.__old = true; setTimeout(() => location.reload(), 50);`,
    );
    await driver.wait(
      () => driver.executeScript(`return !window.__old && !!document.querySelector('[data-testid="main-layout"]')`),
      10_000,
    );
    await driver.executeScript(`
      window.__closeRequests = [];
      window.__unlisten = window.__vantor.listen("window:main:close-requested", (e) => window.__closeRequests.push(e));`);
    await listening(driver, "window:main:close-requested");
    assert.deepEqual(await call(driver, "shell", "window", "close", { label: "main" }), { ok: null });
    await driver.wait(() => driver.executeScript("return window.__closeRequests.length === 1"), 5_000);
    const request = await driver.executeScript("return window.__closeRequests[0]");
    assert.deepEqual(request, { label: "main" });
    await driver.wait(() => driver.executeScript(`return !!document.querySelector('[data-testid="exit-confirm"]')`), 5_000);
    await driver.executeScript(`document.querySelector('[data-testid="exit-cancel"]').click()`);
    await driver.executeScript(`window.__unlisten(); localStorage.removeItem("user_profile");`);
  });
});
