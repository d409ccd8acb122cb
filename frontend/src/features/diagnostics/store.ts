import { create } from "zustand";
import { getAppState, isInShell } from "@/shared/ipc/commands";
import type { AppState } from "@/shared/ipc/records";
import { PAGE_VERSION } from "@/shared/version";

/** What a plain browser shows in place of an answer: the page's version, nothing running. */
export const PREVIEW_STATE: AppState = {
  version: PAGE_VERSION,
  is_rehearsal: true,
  audio_engine_ready: false,
  overlay_running: false,
  overlay_port: null,
};

export type CoreStatus =
  | { kind: "preview" }
  | { kind: "checking" }
  | { kind: "connected"; state: AppState }
  | { kind: "failed"; message: string };

interface CoreStatusState {
  status: CoreStatus;
  /** Asks the core again; outside the shell the status stays "preview" and nothing is sent. */
  check: () => Promise<void>;
}

export const useCoreStatusStore = create<CoreStatusState>()((set) => ({
  status: isInShell() ? { kind: "checking" } : { kind: "preview" },
  check: async () => {
    if (!isInShell()) {
      set({ status: { kind: "preview" } });
      return;
    }
    set({ status: { kind: "checking" } });
    try {
      const state = await getAppState();
      set({ status: { kind: "connected", state } });
    } catch (message) {
      console.warn("[App] get_app_state failed:", message);
      set({ status: { kind: "failed", message: String(message) } });
    }
  },
}));
