import { create } from "zustand";
import { auth } from "@/features/auth/store";
import { vantorStudioApi } from "@/shared/service";
import { publicActions } from "@/shared/store/actions";

// The service's notifications and their unread count; outside an account of the service there
// are none, and nothing is asked.

export interface ServiceNotification {
  public_id: string;
  kind: string;
  title: string;
  body: string;
  created_at: string;
  read: boolean;
  report_public_id?: string;
}

interface NotificationList {
  notifications: ServiceNotification[];
  unread_count: number;
}

interface NotificationState {
  notifications: ServiceNotification[];
  unreadCount: number;
  isLoading: boolean;
  panelOpen: boolean;
  loadNotifications: (silent?: boolean) => Promise<void>;
  refreshUnreadCount: () => Promise<void>;
  markAllRead: () => Promise<void>;
  setPanelOpen: (open: boolean) => void;
  reset: () => void;
}

const remote = () => auth.mode() === "remote";
const EMPTY = { notifications: [], unreadCount: 0, isLoading: false };

export const useNotificationStore = create<NotificationState>()((set, get) => ({
  ...EMPTY,
  panelOpen: false,

  loadNotifications: async (silent = false) => {
    if (!remote()) {
      set(EMPTY);
      return;
    }
    if (!silent) set({ isLoading: true });
    try {
      const list = (await vantorStudioApi().listNotifications()) as NotificationList;
      set({ notifications: list.notifications ?? [], unreadCount: list.unread_count ?? 0 });
    } catch (error) {
      console.warn("[Notifications] load error:", error);
    } finally {
      if (!silent) set({ isLoading: false });
    }
  },

  refreshUnreadCount: async () => {
    if (!remote()) {
      set({ unreadCount: 0 });
      return;
    }
    try {
      set({ unreadCount: await vantorStudioApi().unreadCount() });
    } catch {
      // The badge keeps its count until the next refresh.
    }
  },

  markAllRead: async () => {
    if (!remote()) return;
    set({ notifications: get().notifications.map((n) => ({ ...n, read: true })), unreadCount: 0 });
    try {
      set({ unreadCount: await vantorStudioApi().markRead([], true) });
    } catch (error) {
      console.warn("[Notifications] markAllRead error:", error);
      void get().loadNotifications(true);
    }
  },

  setPanelOpen: (open) => {
    set({ panelOpen: open });
    if (open) void get().loadNotifications();
  },

  reset: () => set({ ...EMPTY, panelOpen: false }),
}));

const REFRESH_MS = 120_000;
let timer: ReturnType<typeof setInterval> | null = null;

/**
 * The background refresh of a signed-in account: the unread count and `alsoRefresh` (the
 * friends) at once, then every two minutes; the notices are emptied when the account leaves.
 */
export function followRemoteRefresh(alsoRefresh: () => void = () => {}): () => void {
  const refresh = () => {
    void useNotificationStore.getState().refreshUnreadCount();
    alsoRefresh();
  };
  const apply = (mode: string) => {
    if (timer) clearInterval(timer);
    timer = null;
    if (mode !== "remote") {
      useNotificationStore.getState().reset();
      return;
    }
    refresh();
    timer = setInterval(refresh, REFRESH_MS);
  };
  apply(auth.mode());
  const unsubscribe = auth.onAccountChange(apply);
  return () => {
    unsubscribe();
    if (timer) clearInterval(timer);
    timer = null;
  };
}

/** What the account menu asks of the notices. */
export const notifications = publicActions(useNotificationStore, ["setPanelOpen"]);
