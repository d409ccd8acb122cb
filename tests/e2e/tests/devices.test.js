import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { engineRunning, footerError, startFromAudioTab, waitForFooter } from "../lib/devices.js";
import { startPulse, TEST_SINKS } from "../lib/pulse.js";
import { call, openSession, shoot } from "../lib/session.js";
import { chooseTestDevices, press, startAsNewGuest } from "../lib/ui.js";

// The window on a sound server whose devices come and go: with none at all (the program makes its
// cable and waits for a microphone), with the cable gone while the engine runs, and after a
// recovery that cannot succeed, the window says what is wrong, and the engine plays again once the
// devices are back.
const dataHome = path.join(process.env.XDG_DATA_HOME, "devices");
const sink = (name, description) => [
  "module-null-sink",
  `sink_name=${name}`,
  "rate=48000",
  `sink_properties=device.description="${description.replaceAll(" ", "\\ ")}"`,
  "norewinds=1",
];

async function choose(driver, selectId, value) {
  const option = By.css(`[data-testid="${selectId}"] option[value="${value}"]`);
  await driver.wait(
    async () => (await driver.findElements(option)).length > 0,
    10_000,
    `no ${value}`,
  );
  await (await driver.findElement(option)).click();
}

describe("the window without its devices", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse([]);
  });
  after(() => pulse?.stop());

  it("says what is wrong, and starts again from the audio tab", { timeout: 120_000 }, async () => {
    const session = await openSession({ env: { ...pulse.env, XDG_DATA_HOME: dataHome } });
    try {
      const { driver } = session;
      await startAsNewGuest(driver);
      // The program made its cable and plays on it with the voice silent: the cable's monitor is
      // no microphone, and the window says there is none.
      await waitForFooter(driver, /^マイクが見つかりません。/, "no-microphone");
      assert.equal(await engineRunning(driver), true, "the engine starts without a microphone");
      await shoot(driver, "devices-none");

      // The first microphone that appears is taken by itself.
      let mic = await pulse.pactl("load-module", ...sink("mic", "Test Microphone"));
      await driver.wait(
        async () => (await footerError(driver)) === "",
        10_000,
        "the microphone that appeared is not taken",
      );
      const taken = await call(driver, "invoke", "get_effective_audio_config", {});
      assert.equal(taken.ok?.input_device, "Monitor of Test Microphone", JSON.stringify(taken.ok));
      await press(driver, "open-settings");
      await choose(driver, "device-input", "Monitor of Test Microphone");
      await choose(driver, "device-output", "Vantor Cable");
      await press(driver, "settings-close");
      await startFromAudioTab(driver);
      assert.equal(await footerError(driver), "");

      // The cable goes while the engine plays on it (the sound server restarted, say): the recovery
      // makes it again, and the stream hears the mix once more without the singer's help.
      await pulse.unplug("vantor_cable");
      await driver.wait(
        async () => (await pulse.pactl("list", "short", "sinks")).includes("vantor_cable"),
        10_000,
        "the cable is not made again",
      );
      await driver.wait(
        async () => await engineRunning(driver),
        10_000,
        "the engine stays stopped",
      );
      await shoot(driver, "devices-cable-made-again");
      assert.equal(await footerError(driver), "");
      const effective = await call(driver, "invoke", "get_effective_audio_config", {});
      assert.equal(effective.ok?.output_device, "Vantor Cable", JSON.stringify(effective.ok));

      // The microphone goes: the stream plays on with the voice silent, the window says so, and the
      // microphone is taken back by itself once it returns.
      await pulse.pactl("unload-module", mic);
      await waitForFooter(driver, /./, "microphone-lost");
      assert.equal(await engineRunning(driver), true, "the engine plays on without the microphone");
      await shoot(driver, "devices-microphone-lost");
      mic = await pulse.pactl("load-module", ...sink("mic", "Test Microphone"));
      const takenBack = () =>
        driver.wait(
          async () => (await footerError(driver)) === "",
          10_000,
          "the microphone is not taken back",
        );
      await takenBack();
      assert.equal(await engineRunning(driver), true);

      // The engine starts while the microphone is away: the stream plays, the window says so, and
      // the microphone is taken back by itself once it is there.
      await pulse.pactl("unload-module", mic);
      await startFromAudioTab(driver);
      await waitForFooter(driver, /./, "microphone-missing-at-start");
      assert.equal(await engineRunning(driver), true, "the engine starts without the microphone");
      await shoot(driver, "devices-microphone-missing-at-start");
      mic = await pulse.pactl("load-module", ...sink("mic", "Test Microphone"));
      await takenBack();
      assert.equal(await engineRunning(driver), true);
    } finally {
      await session.close();
    }
  });
});

describe("the latencies in the audio tab", () => {
  let pulse;
  before(async () => {
    pulse = await startPulse(TEST_SINKS);
  });
  after(() => pulse?.stop());

  it("are the running streams', and add up from the microphone to the stream", {
    timeout: 120_000,
  }, async () => {
    const session = await openSession({
      env: { ...pulse.env, XDG_DATA_HOME: path.join(dataHome, "latency") },
    });
    try {
      const { driver } = session;
      await startAsNewGuest(driver);
      await chooseTestDevices(driver);
      const shown = (id) =>
        driver.executeScript(
          `return document.querySelector('[data-testid="latency-${id}"]')?.textContent ?? ""`,
        );
      const ms = (text) => Number(text.replace(" ms", ""));
      const read = () => Promise.all(["input", "output", "total"].map(shown));
      // A null sink reports a fraction of a millisecond of its own; the streams and the ring hold far
      // more once the ring has filled after the start.
      await driver.wait(
        async () => (await read()).slice(0, 2).every((text) => ms(text) > 1),
        10_000,
        "the streams' latencies are not shown",
      );
      const [input, output, total] = await read();
      await driver.executeScript(
        `document.querySelector('[data-testid="latency-total"]').scrollIntoView()`,
      );
      await shoot(driver, "devices-latency");
      assert.ok(
        Math.abs(ms(total) - ms(input) - ms(output)) <= 0.11,
        `${input} + ${output} = ${total}`,
      );
    } finally {
      await session.close();
    }
  });
});
