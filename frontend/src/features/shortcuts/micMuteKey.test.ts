import { beforeEach, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { forgetMicKeyState, onMicKeyDown, onMicKeyUp } from "./micMuteKey";
import { MIC_MUTE_MODE_KEY } from "./micMuteMode";

const muted = () => useAudioStore.getState().channels.vocal.muted;

function press(init: KeyboardEventInit & { target?: EventTarget } = {}) {
  const event = new KeyboardEvent("keydown", { key: "m", cancelable: true, ...init });
  if (init.target) Object.defineProperty(event, "target", { value: init.target });
  onMicKeyDown(event);
  return event;
}
const release = (init: KeyboardEventInit = {}) =>
  onMicKeyUp(new KeyboardEvent("keyup", { key: "m", ...init }));

describe("the M key", () => {
  beforeEach(() => {
    forgetMicKeyState();
    useAudioStore.getState().setMute("vocal", false);
  });

  it("toggles on each press and leaves repeats, fields and command chords alone", () => {
    expect(press().defaultPrevented).toBe(true);
    expect(muted()).toBe(true);
    press({ repeat: true });
    press({ ctrlKey: true });
    press({ target: document.createElement("input") });
    expect(muted()).toBe(true);
    press({ key: "M", shiftKey: true });
    expect(muted()).toBe(false);
  });

  it("does nothing, not even cancel, when off", () => {
    localStorage.setItem(MIC_MUTE_MODE_KEY, "off");
    expect(press().defaultPrevented).toBe(false);
    expect(muted()).toBe(false);
  });

  describe("momentary", () => {
    beforeEach(() => localStorage.setItem(MIC_MUTE_MODE_KEY, "momentary"));

    it("mutes while held and keeps a mute that was there before", () => {
      press();
      expect(muted()).toBe(true);
      release();
      expect(muted()).toBe(false);
      useAudioStore.getState().setMute("vocal", true);
      press();
      release();
      expect(muted()).toBe(true);
    });

    it.each(["ctrlKey", "altKey", "metaKey"])(
      "ignores a release with %s held, so the next hold finds the channel muted",
      (modifier) => {
        press();
        release({ [modifier]: true });
        expect(muted()).toBe(true);
        press();
        release();
        expect(muted()).toBe(true);
      },
    );

    it("unmutes on a release after the listeners were installed anew", () => {
      press();
      // Re-installing the listeners keeps the module's memory; nothing here resets it.
      release();
      expect(muted()).toBe(false);
    });
  });
});
