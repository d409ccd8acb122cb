import type { SongEntry } from "@/shared/ipc/records";

/** A stored song with every field filled as the core would write it. */
export function song(id: string, fields: Partial<SongEntry> = {}): SongEntry {
  return {
    id,
    title: `Song ${id}`,
    artist: "Artist",
    genre: "jpop",
    era: "2010s",
    release_year: null,
    lyrics_url: null,
    memo: "",
    credit: "",
    shared_with: [],
    local_file_path: null,
    youtube_url: null,
    visibility: "public",
    is_favorite: false,
    last_sung_at: null,
    sing_count: 0,
    tags: [],
    tonalis: null,
    lowest_note: null,
    chest_max_note: null,
    falsetto_max_note: null,
    oke_key_offset: null,
    created_at: "2026-01-01T00:00:00Z",
    updated_at: "2026-01-01T00:00:00Z",
    ...fields,
  };
}

type Handler = (args: Record<string, unknown>) => unknown;

/**
 * A stand-in shell whose commands are the given handlers; a handler that throws rejects the call
 * with its message, as the core does. Returns the log of calls.
 */
export function fakeShell(handlers: Record<string, Handler>) {
  const calls: { cmd: string; args: Record<string, unknown> }[] = [];
  window.__vantor = {
    shell: async () => null,
    listen: () => () => {},
    label: "main",
    invoke: async (cmd: string, args: Record<string, unknown>) => {
      calls.push({ cmd, args });
      const handler = handlers[cmd];
      if (!handler) throw `unknown command ${cmd}`;
      return handler(args);
    },
  } as unknown as typeof window.__vantor;
  return calls;
}
