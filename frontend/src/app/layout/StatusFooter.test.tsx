import { render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { initTranslation } from "@/shared/i18n";
import { TEXT_TABLES } from "../textTables";
import { StatusFooter } from "./StatusFooter";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the status bar's problem text", () => {
  it("takes the room of the buffer size, and of the loudness of a stopped engine", () => {
    useAudioStore.setState({ isRunning: false, error: "No sound server answers" });
    const { unmount } = render(<StatusFooter isRehearsal />);
    expect(screen.getByTestId("footer-error").textContent).toContain("No sound server answers");
    expect(screen.queryByTestId("footer-buffer")).toBeNull();
    expect(screen.queryByText(/LUFS/)).toBeNull();
    unmount();
    useAudioStore.setState({ isRunning: true, error: null });
    render(<StatusFooter isRehearsal />);
    expect(screen.getByTestId("footer-buffer")).toBeTruthy();
    expect(screen.getByText(/LUFS/)).toBeTruthy();
  });

  it.each([
    { inputLost: "USB Mic", said: "The microphone \u201cUSB Mic\u201d has gone" },
    { inputLost: "", said: "No microphone was found" },
  ])("says the microphone is away while the engine waits for it: $said", ({ inputLost, said }) => {
    useAudioStore.setState({ isRunning: true, error: null, cableLost: null, inputLost });
    render(<StatusFooter isRehearsal={false} />);
    expect(screen.getByTestId("footer-error").textContent).toContain(said);
    useAudioStore.setState({ inputLost: null });
  });
});

describe("the status bar's stream light", () => {
  it.each([
    [true, true, true, "Rehearsal", "The stream hears you"],
    [true, false, true, "Rehearsal", "The stream hears nothing"],
    [false, false, true, "LIVE", "The stream hears you"],
    [true, true, false, "Rehearsal", "Engine stopped — no sound"],
  ])(
    "rehearsal %s, main output in rehearsal %s, engine running %s: says %s, %s",
    (isRehearsal, rehearsalOutput, isRunning, mode, hearing) => {
      useAudioStore.setState({ rehearsalOutput, isRunning });
      render(<StatusFooter isRehearsal={isRehearsal} />);
      const light = screen.getByTestId("engine-light");
      expect(light.textContent).toBe(`${mode}${hearing}`);
      expect(light.dataset.streamHears).toBe(String(hearing === "The stream hears you"));
      expect(light.title).not.toBe("");
      // The loudness figures measure what the stream would get: dimmed, with why, while it gets nothing.
      const lufs = screen.queryByTestId("footer-lufs");
      if (isRunning) expect(lufs?.dataset.sent).toBe(String(hearing === "The stream hears you"));
      if (lufs?.dataset.sent === "false") expect(lufs.title).toMatch(/Not sent to the stream/);
      expect(lufs?.title ?? "").toMatch(/^(|Short-term loudness as the mean of the two channels)/);
    },
  );
});
