import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { call, openSession, shoot, startForeignSite } from "../lib/session.js";

describe("vantor-desk", () => {
  let session;
  let driver;
  let foreign;

  before(async () => {
    foreign = await startForeignSite();
    session = await openSession();
    driver = session.driver;
    await driver.wait(() => driver.executeScript("return document.readyState === 'complete'"), 10_000);
  });

  after(async () => {
    await session?.close();
    foreign?.close();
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
  });

  it("answers a command from the page, and its failure with the message text", async () => {
    const args = { channel: "vocal", volume: 0.5, text: "歌枠", nested: [1, null, true] };
    assert.deepEqual(await call(driver, "invoke", "e2e_echo", args), { ok: args });
    assert.deepEqual(await call(driver, "invoke", "no_such_command", {}), {
      err: "Command no_such_command not found",
    });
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

  it("keeps the main window on its own origin", async () => {
    await driver.executeScript("location.href = arguments[0]", foreign.url);
    await driver.sleep(500);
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

    let other;
    await driver.wait(async () => {
      other = (await driver.getAllWindowHandles()).find((h) => h !== mainHandle);
      return other !== undefined;
    }, 5_000);
    await driver.switchTo().window(other);
    await driver.wait(async () => (await driver.getCurrentUrl()).startsWith(foreign.url), 5_000);
    await shoot(driver, "foreign-window");
    const reach = await driver.executeScript(
      "return [typeof window.__vantor, typeof window.__vantorDispatch, typeof window.webkit?.messageHandlers?.vantor]",
    );
    assert.deepEqual(reach, ["undefined", "undefined", "undefined"]);

    await driver.switchTo().window(mainHandle);
    assert.deepEqual(await call(driver, "shell", "window", "close", { label: "yt-login" }), { ok: null });
    await driver.wait(async () => (await driver.getAllWindowHandles()).length === 1, 5_000);
  });

  it("lets the page decide when the main window is asked to close", async () => {
    // A guest is asked before the page closes the window, so the window stays for the checks.
    await driver.executeScript(
      `localStorage.setItem("user_profile", JSON.stringify({ name: "Guest_e2e", avatar: "", loggedIn: true }));
       location.reload();`,
    );
    await driver.wait(() => driver.executeScript(`return !!document.querySelector('[data-testid="main-layout"]')`), 10_000);
    await driver.executeScript(`
      window.__closeRequests = [];
      window.__unlisten = window.__vantor.listen("window:main:close-requested", (e) => window.__closeRequests.push(e));`);
    await driver.sleep(100);
    assert.deepEqual(await call(driver, "shell", "window", "close", { label: "main" }), { ok: null });
    await driver.wait(() => driver.executeScript("return window.__closeRequests.length === 1"), 5_000);
    const request = await driver.executeScript("return window.__closeRequests[0]");
    assert.deepEqual(request, { event: "window:main:close-requested", payload: { label: "main" } });
    await driver.wait(() => driver.executeScript(`return !!document.querySelector('[data-testid="exit-confirm"]')`), 5_000);
    await driver.executeScript(`document.querySelector('[data-testid="exit-cancel"]').click()`);
    await driver.executeScript(`window.__unlisten(); localStorage.removeItem("user_profile");`);
  });
});
