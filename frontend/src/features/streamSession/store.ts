import { create } from "zustand";

// The stream session's state as far as the frame shows it: a passing error of the session (a
// marker that could not be stored, a link to the broadcast that failed). The session itself, its
// timer and its dialog come with the account screens.

interface StreamSessionStore {
  transientError: string | null;
  showTransientError: (text: string) => void;
  clearTransientError: () => void;
}

export const useStreamSessionStore = create<StreamSessionStore>()((set) => ({
  transientError: null,
  showTransientError: (text) => set({ transientError: text }),
  clearTransientError: () => set({ transientError: null }),
}));
