import { describe, expect, it, vi } from "vitest";
import { EFFECT_DEFAULTS } from "@/shared/ipc/defaults";

const sent: Array<Record<string, unknown>> = [];
vi.mock("@/shared/ipc/commands", async (original) => ({
  ...(await original<typeof import("@/shared/ipc/commands")>()),
  pitchTuneSetParams: vi.fn(async (params: Record<string, unknown>) => {
    sent.push(params);
  }),
}));

const { pitchTuneAbsoluteScaleMask } = await import("@/shared/ipc/commands");
const { useAudioStore } = await import("@/features/audio/store");
const { useSetlistStore } = await import("@/features/setlist/store");
const { useMelodexStore } = await import("@/features/songs/store");
const { usePitchTuneStore } = await import("../store/effects");
const { autoKeyTick, setScaleByHand, useAutoKeyApplied } = await import("./autoKeyTimer");

function singing(phase: string) {
  window.__vantor = {
    invoke: vi.fn(),
    shell: vi.fn(),
    listen: vi.fn(() => () => {}),
    label: "main",
  };
  useAudioStore.setState({ livePhase: phase as never, bgmPositionSec: 0 });
  useSetlistStore.setState({
    activeSetlist: {
      current_index: 0,
      entries: [{ title: "Song", artist: "Someone", key_offset: 2 }],
    } as never,
  });
  useMelodexStore.setState({
    songs: [{ title: "Song", artist: "Other", tonalis: { music_key: "A minor" } }] as never,
  });
  usePitchTuneStore.setState({
    inChain: true,
    state: { ...EFFECT_DEFAULTS.pitch_tune, key: 0, scale: 0, scale_mask: 4095 },
    stored: { ...usePitchTuneStore.getState().stored, autoKey: true },
  });
}

describe("automatic scale", () => {
  it("puts the analysed key of the song being sung, moved by the set list, on pitch correction", () => {
    singing("standby");
    autoKeyTick();
    expect(sent).toEqual([]);

    singing("singing");
    autoKeyTick();
    expect(sent.at(-1)).toMatchObject({
      key: 11,
      scale: 2,
      scale_mask: pitchTuneAbsoluteScaleMask(2, 11),
    });
    expect(usePitchTuneStore.getState().state).toMatchObject({ key: 11, scale: 2 });
    expect(useAutoKeyApplied.getState().applied).toBe("A minor (+2)");
    const calls = sent.length;
    autoKeyTick();
    expect(sent.length).toBe(calls);

    setScaleByHand({ key: 4 });
    expect(usePitchTuneStore.getState().stored.autoKey).toBe(false);
  });
});
