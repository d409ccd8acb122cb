import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { useAuthStore } from "@/features/auth/store";
import { useSetlistStore } from "@/features/setlist/store";
import { installSingingLogApi, useStreamSessionStore } from "@/features/stream";
import { SESSION_ERRORS } from "@/features/stream/sessionStore";
import { googleAccount, installShell } from "@/test/standIn";
import { buildFxChainSignature, installLivePorts, singingRecordOf } from "./livePorts";

beforeAll(() => installLivePorts());

const live = {
  items: [
    { id: "vid12345678", snippet: { title: "歌枠", actualStartTime: "2026-01-31T20:00:00Z" } },
  ],
};

beforeEach(() => {
  useAudioStore.setState({ isRehearsal: true });
  useStreamSessionStore.setState({ current: null, history: [], transientError: null });
  useAuthStore.setState({
    mode: "remote",
    activeAccountId: "a",
    youtubeProfile: googleAccount({ access_token: "t" }),
  });
});

describe("the rehearsal switch", () => {
  it("falls back to rehearsal without a running broadcast, tells why and leaves the core alone", async () => {
    const shell = installShell({
      set_rehearsal_mode: () => null,
      online_settings: () => ({
        web_service_url: "",
        youtube_api_url: "",
        google_ready: false,
        discord_ready: false,
      }),
    });
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(JSON.stringify({ items: [] }))),
    );
    await useAudioStore.getState().setRehearsal(false);
    expect(useAudioStore.getState().isRehearsal).toBe(true);
    expect(useStreamSessionStore.getState().transientError).toBe(SESSION_ERRORS.noBroadcast);
    expect(shell.named("set_rehearsal_mode")).toEqual([]);
  });

  it("goes live on a running broadcast, and back ends the session and sends the history", async () => {
    installShell({
      set_rehearsal_mode: () => null,
      online_settings: () => ({
        web_service_url: "",
        youtube_api_url: "",
        google_ready: false,
        discord_ready: false,
      }),
    });
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(JSON.stringify(live))),
    );
    const histories: unknown[] = [];
    installSingingLogApi({
      ingestSession: async () => ({}),
      ingestSetlistHistory: async (b) => histories.push(b),
    });
    localStorage.setItem(
      "vantor.lifelog.setlist_buffer",
      JSON.stringify([{ song_title_snapshot: "A", sung_at: "x", duration_sec: 60, position: 0 }]),
    );
    localStorage.setItem("vantor.lifelog.setlist_owner", "a");
    await useAudioStore.getState().setRehearsal(false);
    expect(useStreamSessionStore.getState().current?.ytVideoId).toBe("vid12345678");
    await useAudioStore.getState().setRehearsal(true);
    expect(useStreamSessionStore.getState().history).toHaveLength(1);
    await vi.waitFor(() => expect(histories).toHaveLength(1));
  });
});

describe("the singing record", () => {
  it("takes the active entry and leaves out what was not measured", () => {
    useSetlistStore.setState({
      activeSetlist: {
        id: "instant",
        name: "",
        entries: [{ title: "曲", artist: "歌手", key_offset: 3 }] as never,
        current_index: 0,
        created_at: "",
        updated_at: "",
      },
    });
    useAudioStore.setState({ vst3Chain: [], sendChain: [], send2Chain: [] });
    const record = singingRecordOf(90_000, Date.parse("2026-01-31T20:01:30Z"));
    expect(record).toEqual({
      title: "曲",
      artist: "歌手",
      pitchOffsetSemi: 3,
      durationSec: 90,
      sungAt: new Date("2026-01-31T20:00:00Z"),
    });
    useSetlistStore.setState({ activeSetlist: null });
    expect(singingRecordOf(90_000, Date.now())).toBeNull();
  });

  it("names the chains by slot", () => {
    expect(buildFxChainSignature(["VComp", "TesselEQ"], [], ["VelourVerb"])).toBe(
      "ins:[VComp,TesselEQ]|s2:[VelourVerb]",
    );
    expect(buildFxChainSignature([], [], [])).toBeUndefined();
    expect(buildFxChainSignature(["x".repeat(300)], [], [])?.length).toBe(256);
  });
});
