import { beforeEach, describe, expect, it, vi } from "vitest";
import { useAuthStore } from "@/features/auth/store";
import { ApiHttpError } from "@/shared/service";
import {
  BUFFER_KEY,
  flushSetlistHistory,
  OWNER_KEY,
  pendingRecordCount,
  pendingSetlistCount,
  recordSinging,
  type SingingRecord,
  UNSENT_KEY,
} from "./lifelog";
import { installSingingLogApi } from "./serviceSeam";

const sent = {
  sessions: [] as Record<string, unknown>[],
  histories: [] as Record<string, unknown>[],
};
let historyAnswer: () => Promise<unknown> = async () => ({});

function song(title: string, durationSec: number, minute = 0): SingingRecord {
  return {
    title,
    artist: "歌手",
    durationSec,
    sungAt: new Date(Date.UTC(2026, 0, 31, 20, minute)),
    pitchOffsetSemi: -2,
  };
}

const as = (mode: "remote" | "guest", account = "acct-a") =>
  useAuthStore.setState({ mode, activeAccountId: mode === "remote" ? account : null });

beforeEach(() => {
  sent.sessions = [];
  sent.histories = [];
  historyAnswer = async () => ({});
  installSingingLogApi({
    ingestSession: async (body) => void sent.sessions.push(body as Record<string, unknown>),
    ingestSetlistHistory: async (body) => {
      sent.histories.push(body as Record<string, unknown>);
      return historyAnswer();
    },
  });
  as("remote");
});

describe("the performance record", () => {
  it("is sent only for a remote account, a song of 5 s or more and a title", async () => {
    await recordSinging(song("短い", 4.9));
    await recordSinging(song("  ", 30));
    as("guest");
    await recordSinging(song("ゲスト", 30));
    expect(sent.sessions).toEqual([]);
    expect(localStorage.getItem(BUFFER_KEY)).toBeNull();
  });

  it("cuts long snapshots and leaves out what was not measured", async () => {
    await recordSinging(song("長".repeat(300), 61.9));
    const body = sent.sessions[0] ?? {};
    expect((body.song_title_snapshot as string).length).toBe(200);
    expect(body.duration_sec).toBe(61);
    expect(body.sung_at).toBe("2026-01-31T20:00:00.000Z");
    expect(body).toMatchObject({
      pitch_offset_semi: -2,
      ingest_source: "client_auto",
      metadata: {},
    });
    for (const key of ["lufs_avg", "lufs_peak", "fx_chain_signature", "song_client_id"])
      expect(body).not.toHaveProperty(key);
  });

  it("is buffered for the history, and sent again before the next song, when its own upload fails (one song down)", async () => {
    let down = false;
    installSingingLogApi({
      ingestSession: async (body) => {
        if (down) throw new TypeError("Failed to fetch");
        sent.sessions.push(body as Record<string, unknown>);
      },
      ingestSetlistHistory: async (body) =>
        void sent.histories.push(body as Record<string, unknown>),
    });
    await recordSinging(song("A", 30, 0));
    down = true;
    await recordSinging(song("B", 30, 5));
    down = false;
    await recordSinging(song("C", 30, 10));
    await flushSetlistHistory();
    expect(sent.sessions.map((s) => s.song_title_snapshot)).toEqual(["A", "B", "C"]);
    expect(pendingRecordCount()).toBe(0);
    const songs = (sent.histories[0]?.songs ?? []) as Record<string, unknown>[];
    expect(songs.map((s) => [s.song_title_snapshot, s.position])).toEqual([
      ["A", 0],
      ["B", 1],
      ["C", 2],
    ]);
  });

  it("keeps the whole stream's songs when the service answers nothing but 503", async () => {
    installSingingLogApi({
      ingestSession: async () => {
        throw new ApiHttpError(503, "unavailable");
      },
      ingestSetlistHistory: async () => {
        throw new ApiHttpError(503, "unavailable");
      },
    });
    for (const [i, title] of ["A", "B", "C", "D"].entries())
      await recordSinging(song(title, 60, i));
    await flushSetlistHistory();
    expect(pendingSetlistCount()).toBe(4);
    expect(pendingRecordCount()).toBe(4);
    as("remote", "acct-b");
    await flushSetlistHistory();
    expect(sent.sessions).toEqual([]);
    as("remote");
    installSingingLogApi({
      ingestSession: async (body) => {
        if ((body as Record<string, unknown>).song_title_snapshot === "B")
          throw new ApiHttpError(422, "bad record");
        sent.sessions.push(body as Record<string, unknown>);
      },
      ingestSetlistHistory: async (body) =>
        void sent.histories.push(body as Record<string, unknown>),
    });
    await flushSetlistHistory();
    // A record the service refused for good is not sent again; the others reach it in order.
    expect(sent.sessions.map((s) => s.song_title_snapshot)).toEqual(["A", "C", "D"]);
    expect(sent.histories[0]).toMatchObject({ song_count: 4 });
    expect(pendingSetlistCount()).toBe(0);
    expect(pendingRecordCount()).toBe(0);
  });
});

describe("the set-list history", () => {
  it("sends the buffered songs as one history and empties the buffer, also when refused", async () => {
    await recordSinging(song("A", 200, 0));
    await recordSinging(song("B", 180, 5));
    await recordSinging(song("C", 240, 10));
    historyAnswer = async () => {
      throw new ApiHttpError(422, "invalid");
    };
    await flushSetlistHistory();
    const history = sent.histories[0] ?? {};
    expect(history).toMatchObject({
      performed_at: "2026-01-31T20:00:00.000Z",
      duration_total_sec: 620,
      song_count: 3,
      comment: "",
    });
    expect((history.songs as { position: number }[]).map((s) => s.position)).toEqual([0, 1, 2]);
    expect(pendingSetlistCount()).toBe(0);
    expect(localStorage.getItem(BUFFER_KEY)).toBeNull();
    expect(localStorage.getItem(UNSENT_KEY)).toBeNull();
  });

  it.each([
    ["the service is down", () => new ApiHttpError(503, "busy")],
    ["the sign-in has run out", () => new ApiHttpError(401, "expired")],
    ["the network is gone", () => new TypeError("Failed to fetch")],
  ])(
    "keeps a history that did not get through (%s) and sends it on its own later",
    async (_, failure) => {
      await recordSinging(song("A", 60, 0));
      await recordSinging(song("B", 60, 5));
      historyAnswer = async () => {
        throw failure();
      };
      await flushSetlistHistory();
      expect(pendingSetlistCount()).toBe(2);
      // The next stream fails too, then both go, in order and apart, once the service answers.
      await recordSinging(song("C", 60, 30));
      await flushSetlistHistory();
      expect(sent.histories).toHaveLength(2);
      expect(pendingSetlistCount()).toBe(3);
      historyAnswer = async () => ({});
      as("remote", "acct-b");
      await flushSetlistHistory();
      expect(sent.histories).toHaveLength(2);
      as("remote", "acct-a");
      await flushSetlistHistory();
      const [first, second] = sent.histories.slice(2);
      expect(first).toMatchObject({ song_count: 2, performed_at: "2026-01-31T20:00:00.000Z" });
      expect(second).toMatchObject({ song_count: 1, performed_at: "2026-01-31T20:30:00.000Z" });
      expect(first?.songs).toEqual(sent.histories[0]?.songs);
      expect(pendingSetlistCount()).toBe(0);
      expect(localStorage.getItem(UNSENT_KEY)).toBeNull();
    },
  );

  it("sends what it can read of an odd stored buffer", async () => {
    const good = {
      song_title_snapshot: "A",
      sung_at: "2026-01-31T20:00:00.000Z",
      duration_sec: 60,
    };
    localStorage.setItem(
      BUFFER_KEY,
      JSON.stringify([null, 3, good, { ...good, duration_sec: "x" }]),
    );
    localStorage.setItem(OWNER_KEY, "acct-a");
    await flushSetlistHistory();
    expect(sent.histories[0]).toMatchObject({ song_count: 2, duration_total_sec: 60 });
  });

  it("keeps a song recorded while the history was on its way", async () => {
    await recordSinging(song("A", 60, 0));
    let release: () => void = () => {};
    historyAnswer = () => new Promise((r) => (release = () => r({})));
    const flush = flushSetlistHistory();
    await vi.waitFor(() => expect(sent.histories).toHaveLength(1));
    await recordSinging(song("B", 60, 5));
    release();
    await flush;
    historyAnswer = async () => ({});
    expect(pendingSetlistCount()).toBe(1);
    await flushSetlistHistory();
    const next = sent.histories[1] ?? {};
    expect(next).toMatchObject({ song_count: 1, performed_at: "2026-01-31T20:05:00.000Z" });
    expect((next.songs as { position: number }[])[0]?.position).toBe(0);
  });

  it("belongs to the account that sang: another never sends it, its owner does after signing in again", async () => {
    await recordSinging(song("A", 60));
    as("remote", "acct-b");
    expect(pendingSetlistCount()).toBe(0);
    await flushSetlistHistory();
    expect(sent.histories).toEqual([]);
    as("remote", "acct-a");
    expect(pendingSetlistCount()).toBe(1);
    await flushSetlistHistory();
    expect(sent.histories).toHaveLength(1);
  });
});
