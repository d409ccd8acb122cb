import { create } from "zustand";
import type { Receipt } from "../notices/ReceiptToast";

// What the frame draws for the account menu: the song import (the community's screens open
// through their own stores' flags), and the report's receipt.

export type AccountScreen = "import";

interface AccountScreens {
  open: AccountScreen | null;
  openScreen: (screen: AccountScreen) => void;
  close: () => void;
  /** The report dialog's last receipt, shown by the receipt toast. */
  receipt: Receipt | null;
  showReceipt: (text: string) => void;
  clearReceipt: () => void;
}

export const useAccountScreens = create<AccountScreens>()((set) => ({
  open: null,
  openScreen: (screen) => set({ open: screen }),
  close: () => set({ open: null }),
  receipt: null,
  showReceipt: (text) => set((s) => ({ receipt: { id: (s.receipt?.id ?? 0) + 1, text } })),
  clearReceipt: () => set({ receipt: null }),
}));
