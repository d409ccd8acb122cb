import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAudioStore } from "@/features/audio/store";
import { useAuthStore } from "@/features/auth/store";
import { useSetlistLinks } from "@/features/setlist/links";
import { useSetlistStore } from "@/features/setlist/store";
import { installSingingLogApi, useStreamSessionStore } from "@/features/stream";
import { flushSetlistHistory, recordSinging } from "@/features/stream/lifelog";
import { singingLogApi } from "@/features/stream/serviceSeam";
import { sessionError } from "@/features/stream/sessionStore";
import { initTranslation } from "@/shared/i18n";
import { replaceVantorStudioApi, VantorStudioApi } from "@/shared/service";
import { googleAccount, installShell } from "@/test/standIn";
import { buildFxChainSignature, installLivePorts, singingRecordOf } from "./livePorts";

beforeAll(() => {
  initTranslation(TEXT_TABLES, ["ja"]);
  installLivePorts();
});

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

/** A shell that switches the rehearsal mode with no online services set, and a network that
    answers every request with `body`. */
function shellAnswering(body: unknown) {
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
    vi.fn(async () => new Response(JSON.stringify(body))),
  );
  return shell;
}

describe("the rehearsal switch", () => {
  it("falls back to rehearsal without a running broadcast, tells why and leaves the core alone", async () => {
    const shell = shellAnswering({ items: [] });
    await useAudioStore.getState().setRehearsal(false);
    expect(useAudioStore.getState().isRehearsal).toBe(true);
    expect(useStreamSessionStore.getState().transientError).toBe(sessionError("noBroadcast"));
    expect(shell.named("set_rehearsal_mode")).toEqual([]);
  });

  it("goes live on a running broadcast, and back ends the session and sends the history", async () => {
    shellAnswering(live);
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

describe("a stream from LIVE to rehearsal", () => {
  it("marks two songs, sends their records and one history, and exports their chapters", async () => {
    installShell({
      set_rehearsal_mode: () => null,
      get_service_addresses: () => ({ youtube_api: "" }),
    });
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(JSON.stringify(live))),
    );
    const sent = {
      sessions: [] as Record<string, unknown>[],
      histories: [] as Record<string, unknown>[],
    };
    installSingingLogApi({
      ingestSession: async (b) => void sent.sessions.push(b as Record<string, unknown>),
      ingestSetlistHistory: async (b) => void sent.histories.push(b as Record<string, unknown>),
    });
    const entries = [
      { title: "一曲目", artist: "歌手", key_offset: 0 },
      { title: "二曲目", artist: "", key_offset: -2 },
    ];
    const list = {
      id: "instant",
      name: "",
      entries,
      current_index: 0,
      created_at: "",
      updated_at: "",
    };
    useSetlistStore.setState({ activeSetlist: list as never });
    const goLive = Date.parse("2026-01-31T20:00:00Z");
    vi.useFakeTimers({ now: goLive + 60_000, toFake: ["Date"] });
    try {
      await useAudioStore.getState().setRehearsal(false);
      for (const [index, minutes] of [
        [0, 1],
        [1, 6],
      ] as const) {
        vi.setSystemTime(goLive + minutes * 60_000);
        useSetlistStore.setState({ activeSetlist: { ...list, current_index: index } as never });
        const entry = entries[index];
        useSetlistLinks.getState().addMarker(entry?.title ?? "", entry?.artist ?? "", "setlist");
        useAudioStore.setState({ _singingStartedAt: Date.now() });
        vi.setSystemTime(goLive + (minutes + 4) * 60_000);
        useAudioStore.getState().returnToStandby();
        await vi.waitFor(() => expect(sent.sessions).toHaveLength(index + 1));
      }
      const chapters = useStreamSessionStore.getState().exportYouTubeChapters();
      await useAudioStore.getState().setRehearsal(true);
      await vi.waitFor(() => expect(sent.histories).toHaveLength(1));
      expect(chapters).toBe("00:00 配信開始\n01:00 一曲目 / 歌手\n06:00 二曲目");
      expect(
        sent.sessions.map((s) => [s.song_title_snapshot, s.duration_sec, s.pitch_offset_semi]),
      ).toEqual([
        ["一曲目", 240, 0],
        ["二曲目", 240, -2],
      ]);
      expect(sent.histories[0]).toMatchObject({ song_count: 2, duration_total_sec: 480 });
      expect(useStreamSessionStore.getState().pendingExportSessionId).not.toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("the singing log's service", () => {
  it("is the page's client: records and the history go with its session, a report never rejects", async () => {
    installLivePorts();
    const sent: { method: string; path: string; auth?: string }[] = [];
    const fetchImpl = (async (url: string, init: RequestInit = {}) => {
      const path = url.replace("https://svc.test/api/v1/", "");
      const headers = (init.headers ?? {}) as Record<string, string>;
      sent.push({ method: init.method ?? "GET", path, auth: headers.Authorization });
      if (path === "auth/refresh")
        return new Response(JSON.stringify({ access_jwt: "jwt", refresh_token: "r2" }));
      if (path === "me/telemetry") return new Response("down", { status: 500 });
      return new Response("{}", { status: 201 });
    }) as typeof fetch;
    const client = new VantorStudioApi({ baseUrl: "https://svc.test", fetch: fetchImpl });
    client.setRefreshToken("r1");
    replaceVantorStudioApi(client);
    try {
      await recordSinging({
        title: "曲",
        artist: "",
        durationSec: 30,
        sungAt: new Date(),
        pitchOffsetSemi: 0,
      });
      await flushSetlistHistory();
      await expect(singingLogApi().reportTelemetry({})).resolves.toBeUndefined();
      expect(sent).toEqual([
        { method: "POST", path: "auth/refresh", auth: undefined },
        { method: "POST", path: "me/sessions", auth: "Bearer jwt" },
        { method: "POST", path: "me/setlist-histories", auth: "Bearer jwt" },
        { method: "POST", path: "me/telemetry", auth: "Bearer jwt" },
      ]);
    } finally {
      replaceVantorStudioApi(null);
    }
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
