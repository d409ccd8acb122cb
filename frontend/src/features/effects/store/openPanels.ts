import { create } from "zustand";
import type { PanelId } from "@/shared/ui";

interface OpenPanels {
  open: Partial<Record<PanelId, boolean>>;
  show: (id: PanelId) => void;
  close: (id: PanelId) => void;
}

/** Which effect panels are open: the effect row and the send section open them, each panel closes itself. */
export const useOpenPanels = create<OpenPanels>()((set) => ({
  open: {},
  show: (id) => set((s) => ({ open: { ...s.open, [id]: true } })),
  close: (id) => set((s) => ({ open: { ...s.open, [id]: false } })),
}));
