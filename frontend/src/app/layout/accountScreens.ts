import { create } from "zustand";
import type { Receipt } from "../notices/ReceiptToast";

// The screens that the account menu opens. The song import is here already; my page, the
// notices, the friends and the report arrive with the account screens, and until then opening
// one says that it is not available yet.

export type AccountScreen = "myPage" | "notifications" | "friends" | "report" | "import";

export const READY_SCREENS: ReadonlySet<AccountScreen> = new Set(["import"]);

interface AccountScreens {
  open: AccountScreen | null;
  /** Counts the openings, so that asking twice for a missing screen says so twice. */
  serial: number;
  openScreen: (screen: AccountScreen) => void;
  close: () => void;
  /** The report dialog's last receipt, shown by the receipt toast. */
  receipt: Receipt | null;
  showReceipt: (text: string) => void;
  clearReceipt: () => void;
}

export const useAccountScreens = create<AccountScreens>()((set) => ({
  open: null,
  serial: 0,
  openScreen: (screen) => set((s) => ({ open: screen, serial: s.serial + 1 })),
  close: () => set({ open: null }),
  receipt: null,
  showReceipt: (text) => set((s) => ({ receipt: { id: (s.receipt?.id ?? 0) + 1, text } })),
  clearReceipt: () => set({ receipt: null }),
}));
