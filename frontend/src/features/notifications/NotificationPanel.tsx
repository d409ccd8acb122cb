import { pendingReceived, useCommunityStore } from "@/features/community/store";
import { currentLanguage, translate, useTranslation } from "@/shared/i18n";
import { Button, ResizableDialog } from "@/shared/ui";
import { type ServiceNotification, useNotificationStore } from "./store";

const ICONS: Record<string, string> = {
  friend_accepted: "✔",
  song_caught: "♪",
  admin_broadcast: "📣",
  report_message: "💬",
};

/** "just now", minutes, hours or days ago, else the month and day; "" for a bad time. */
export function relativeTime(text: string, now = Date.now()): string {
  const at = Date.parse(text);
  if (Number.isNaN(at)) return "";
  const minutes = Math.floor((now - at) / 60_000);
  if (minutes < 1) return translate("notifications:relative.now");
  if (minutes < 60) return translate("notifications:relative.minutesAgo", { n: minutes });
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return translate("notifications:relative.hoursAgo", { n: hours });
  const days = Math.floor(hours / 24);
  if (days < 7) return translate("notifications:relative.daysAgo", { n: days });
  const locale = currentLanguage() === "en" ? "en-US" : "ja-JP";
  return new Date(at).toLocaleDateString(locale, { month: "numeric", day: "numeric" });
}

function Item({ n }: { n: ServiceNotification }) {
  return (
    <li data-testid="notification" className="flex gap-3 rounded-lg px-2 py-2 hover:bg-slate-50">
      <span className="w-5 text-center">{ICONS[n.kind] ?? "🔔"}</span>
      <span className="min-w-0 flex-1">
        <span className="block text-sm font-semibold text-slate-800">{n.title}</span>
        {n.body && <span className="block text-xs text-slate-600">{n.body}</span>}
        <span className="block text-[11px] text-slate-400">{relativeTime(n.created_at)}</span>
      </span>
      {!n.read && <span className="mt-1.5 size-2 rounded-full bg-accent" />}
    </li>
  );
}

function FriendRequests() {
  const { t } = useTranslation("notifications");
  const requests = pendingReceived(useCommunityStore((s) => s.friends));
  if (requests.length === 0) return null;
  const community = useCommunityStore.getState;
  return (
    <section className="flex flex-col gap-1">
      <h3 className="text-xs font-semibold text-slate-500">{t("panel.sectionFriendRequests")}</h3>
      {requests.map((r) => (
        <div key={r.friend_user_id} className="flex items-center gap-2 rounded-lg bg-slate-50 p-2">
          <span>{r.friend_avatar || "🎤"}</span>
          <span className="min-w-0 flex-1 text-sm">
            <span className="font-semibold">{r.friend_display_name || r.friend_user_id}</span>{" "}
            <span className="text-xs text-slate-500">
              {t("panel.requestFrom", { handle: r.friend_user_id })}
            </span>
          </span>
          <Button
            tone="primary"
            onClick={() => void community().acceptFriend(r.request_public_id ?? r.friend_user_id)}
          >
            {t("panel.approve")}
          </Button>
          <Button tone="plain" onClick={() => void community().removeFriend(r.friend_user_id)}>
            {t("panel.reject")}
          </Button>
        </div>
      ))}
    </section>
  );
}

/** The service's notices and the friend requests; closing marks everything read. */
export function NotificationPanel() {
  const { t } = useTranslation("notifications");
  const { panelOpen, notifications, unreadCount, isLoading } = useNotificationStore();
  const hasRequests = useCommunityStore((s) => pendingReceived(s.friends).length > 0);
  const store = useNotificationStore.getState;
  const close = () => {
    if (store().unreadCount > 0) void store().markAllRead();
    store().setPanelOpen(false);
  };
  return (
    <ResizableDialog
      open={panelOpen}
      onClose={close}
      name="notifications"
      defaultWidth={540}
      defaultHeight={680}
      minWidth={380}
      minHeight={420}
      alignTop
      className="rounded-xl bg-white shadow-2xl"
    >
      <div data-testid="notification-panel" className="flex h-full flex-col gap-3 p-4">
        <header className="flex items-center gap-2">
          <span>🔔</span>
          <h2 className="flex-1 text-sm font-bold text-slate-800">{t("panel.title")}</h2>
          {unreadCount > 0 && (
            <>
              <span className="rounded-full bg-accent px-2 text-xs text-white">
                {unreadCount > 99 ? "99+" : unreadCount}
              </span>
              <button
                type="button"
                data-testid="notifications-read-all"
                onClick={() => void store().markAllRead()}
                className="text-xs text-primary hover:underline"
              >
                {t("panel.markAllRead")}
              </button>
            </>
          )}
          <button
            type="button"
            aria-label={t("panel.close")}
            onClick={close}
            className="text-slate-400 hover:text-slate-700"
          >
            ×
          </button>
        </header>
        <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto">
          <FriendRequests />
          {hasRequests && (
            <h3 className="text-xs font-semibold text-slate-500">
              {t("panel.sectionNotifications")}
            </h3>
          )}
          {isLoading && notifications.length === 0 && (
            <p className="text-sm text-slate-400">{t("panel.loading")}</p>
          )}
          {!isLoading && notifications.length === 0 && !hasRequests && (
            <p className="py-10 text-center text-sm text-slate-400">🔔 {t("panel.empty")}</p>
          )}
          <ul>
            {notifications.map((n) => (
              <Item key={n.public_id} n={n} />
            ))}
          </ul>
        </div>
      </div>
    </ResizableDialog>
  );
}
