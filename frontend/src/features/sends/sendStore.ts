import { create } from "zustand";
import { fxSend2SetLevel, fxSendSetLevel, setSendActive } from "@/shared/ipc/commands";

export type SendNumber = 1 | 2;

interface Send {
  /** 0..100: the send's gain × 100. */
  level: number;
  /** Off sends nothing, whatever the level; every start begins with both off. */
  active: boolean;
}

interface SendState {
  sends: Record<SendNumber, Send>;
  error: string | null;
  setLevel: (send: SendNumber, level: number) => Promise<void>;
  setActive: (send: SendNumber, active: boolean) => Promise<void>;
}

const SET_LEVEL = { 1: fxSendSetLevel, 2: fxSend2SetLevel } as const;

/** The two effect sends: the core hears the level while the send is on, and silence while off. */
export const useSendStore = create<SendState>()((set, get) => {
  const apply = async (send: SendNumber) => {
    const { sends } = get();
    const { level, active } = sends[send];
    try {
      await SET_LEVEL[send](active ? level / 100 : 0);
      await setSendActive(sends[1].active || sends[2].active);
      set({ error: null });
    } catch (error) {
      console.warn(`[send${send}] apply failed:`, error);
      set({ error: String(error) });
    }
  };
  const change = (send: SendNumber, patch: Partial<Send>) =>
    set((s) => ({ sends: { ...s.sends, [send]: { ...s.sends[send], ...patch } } }));
  return {
    sends: { 1: { level: 0, active: false }, 2: { level: 0, active: false } },
    error: null,
    setLevel: (send, level) => {
      change(send, { level: Math.round(Math.min(100, Math.max(0, level))) });
      return apply(send);
    },
    setActive: (send, active) => {
      change(send, { active });
      return apply(send);
    },
  };
});
