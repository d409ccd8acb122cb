import { describe, expect, it, vi } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { installShell } from "@/test/standIn";
import { installSessionKeeper } from "./sessionPorts";

describe("the session keeper of a page that joins a running engine", () => {
  it("shows the switches and levels that the core runs and sends nothing", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const shell = installShell({
      page_start: () => true,
      load_session_snapshot: () => ({
        fader_levels: { vocal: 0.5, karaoke: 0.6, bgm: 0.3, master: 0.9 },
        is_rehearsal: true,
        fx_always_on: false,
        send_level: 0.5,
        send2_level: 0.2,
        monitor_vocal: true,
        insert_chain: [{ path: "/x.vst3", format: "VST3" }],
        send_chain: [],
        generation: 3,
      }),
      fx_send_get_level: () => 0.35,
      fx_send2_get_level: () => 0,
      get_monitor_vocal: () => false,
      // The vocal fader moved after the snapshot was last written.
      get_channel_volumes: () => ({ vocal: 0.25, karaoke: 0.6, bgm: 0.3, master: 0.9 }),
    });
    installSessionKeeper();
    await useAudioStore.getState().restoreSession();
    const s = useAudioStore.getState();
    expect(s).toMatchObject({
      send1Active: true,
      sendLevel: 35,
      send2Active: false,
      send2Level: 20,
      isRehearsal: true,
      monitorVocal: false,
      sessionState: "saved",
    });
    expect(s.channels.vocal.volume).toBe(25);
    expect(s.channels.master.volume).toBe(90);
    const sent = shell.calls
      .map((c) => c.cmd)
      .filter((cmd) => /^(set_|fx_send.*set|add_|velour_verb_add|.*_set_)/.test(cmd));
    expect(sent).toEqual([]);
  });
});
