import { act, render, screen } from "@testing-library/react";
import { Profiler } from "react";
import { beforeAll, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { initTranslation } from "@/shared/i18n";
import { TEXT_TABLES } from "../textTables";
import { HeaderStrips } from "./HeaderStrips";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const snapshot = (rms: number) =>
  ({
    levels: { vocal_rms: rms, vocal_peak: rms },
    gate: { state: "Playing", silence_duration_sec: 0, active_layers: {} },
    loudness: {},
    bgm: { state: "Stopped", position_sec: 0, duration_sec: 0 },
    yt: null,
  }) as never;

describe("the strips' meters", () => {
  it("follow the poll without rendering the strips again", () => {
    let renders = 0;
    render(
      <Profiler id="strips" onRender={() => renders++}>
        <HeaderStrips />
      </Profiler>,
    );
    const fill = () =>
      (screen.getByTestId("strip-vocal-meter").firstElementChild as HTMLElement).style.clipPath;
    const before = renders;
    act(() => useAudioStore.getState().applySnapshot(snapshot(0.1)));
    const quiet = fill();
    for (let i = 0; i < 30; i++) act(() => useAudioStore.getState().applySnapshot(snapshot(0.5)));
    expect(fill()).not.toBe(quiet);
    expect(renders).toBe(before);
  });
});

describe("the master strip", () => {
  it.each([
    [true, false, false],
    [true, true, true],
    [false, false, true],
  ])(
    "in rehearsal %s with the main output on %s is shown as sent: %s",
    (rehearsal, output, sent) => {
      useAudioStore.setState({ isRunning: true, isRehearsal: rehearsal, rehearsalOutput: output });
      render(<HeaderStrips />);
      const levels = screen.getByTestId("strip-master").querySelector<HTMLElement>("[data-sent]");
      expect(levels?.dataset.sent).toBe(String(sent));
      expect(levels?.title).toBe(
        sent ? "" : "Not sent to the stream: rehearsal, with the main output off",
      );
      const vocal = screen.getByTestId("strip-vocal").querySelector<HTMLElement>("[data-sent]");
      expect(vocal?.dataset.sent).toBe("true");
    },
  );
});
