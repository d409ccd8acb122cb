import { useEffect, useState } from "react";
import { useAuthStore } from "@/features/auth/store";
import { community, pendingReceived, useCommunityStore } from "@/features/community/store";
import { currentLanguage, translate, useTranslation } from "@/shared/i18n";
import { vantorStudioApi } from "@/shared/service";
import { Button, TitledDialog } from "@/shared/ui";
import { ReportThread } from "./ReportThread";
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

function Item({ n, onOpen }: { n: ServiceNotification; onOpen?: () => void }) {
  const { t } = useTranslation("notifications");
  return (
    // biome-ignore lint/a11y/useKeyWithClickEvents: the thread also opens from the support list
    <li
      data-testid="notification"
      onClick={onOpen}
      className={`flex gap-3 rounded-lg px-2 py-2 hover:bg-slate-50 ${onOpen ? "cursor-pointer" : ""}`}
    >
      <span className="w-5 text-center">{ICONS[n.kind] ?? "🔔"}</span>
      <span className="min-w-0 flex-1">
        <span className="block text-sm font-semibold text-slate-800">{n.title}</span>
        {n.body && <span className="block text-xs text-slate-600">{n.body}</span>}
        <span className="block text-[11px] text-slate-400">
          {relativeTime(n.created_at)}
          {onOpen && <span className="ml-2 text-primary">{t("thread.openLink")}</span>}
        </span>
      </span>
      {!n.read && <span className="mt-1.5 size-2 rounded-full bg-accent" />}
    </li>
  );
}

function FriendRequests() {
  const { t } = useTranslation("notifications");
  const requests = pendingReceived(useCommunityStore((s) => s.friends));
  if (requests.length === 0) return null;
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
            onClick={() => void community.acceptFriend(r.request_public_id ?? r.friend_user_id)}
          >
            {t("panel.approve")}
          </Button>
          <Button tone="plain" onClick={() => void community.removeFriend(r.friend_user_id)}>
            {t("panel.reject")}
          </Button>
        </div>
      ))}
    </section>
  );
}

interface ThreadSummary {
  report_public_id: string;
  ticket: string;
  title: string;
  last_message_body: string;
  last_message_at: string;
  unread_count: number;
}

/** The support desk's reply threads, read each time the panel opens or a thread closes. */
function useThreads(open: boolean, serial: number) {
  const [threads, setThreads] = useState<ThreadSummary[]>([]);
  const remote = useAuthStore((s) => s.mode === "remote");
  useEffect(() => {
    if (!open || serial < 0) return;
    if (!remote) {
      setThreads([]);
      return;
    }
    vantorStudioApi()
      .listReportThreads()
      .then(
        (list) => setThreads((list as ThreadSummary[]) ?? []),
        (error: unknown) => console.warn("[Notifications] report threads load error:", error),
      );
  }, [open, remote, serial]);
  return threads;
}

/** The support desk's threads of the singer's reports, newest reply first. */
function SupportThreads({
  threads,
  onOpen,
}: {
  threads: ThreadSummary[];
  onOpen: (thread: { id: string; title?: string }) => void;
}) {
  const { t } = useTranslation("notifications");
  if (threads.length === 0) return null;
  return (
    <section className="flex flex-col gap-1">
      <h3 className="text-xs font-semibold text-slate-500">{t("panel.sectionSupport")}</h3>
      {threads.map((th) => (
        <button
          type="button"
          key={th.report_public_id}
          data-testid="support-thread"
          onClick={() => onOpen({ id: th.report_public_id, title: th.title })}
          className="flex items-center gap-2 rounded-lg bg-slate-50 p-2 text-left text-sm hover:bg-slate-100"
        >
          <span className="font-semibold">#{th.ticket}</span>
          <span className="min-w-0 flex-1 truncate">
            {th.title || t("thread.title")} — {th.last_message_body}
          </span>
          <span className="text-[11px] text-slate-400">{relativeTime(th.last_message_at)}</span>
          {th.unread_count > 0 && (
            <span className="rounded-full bg-accent px-1.5 text-[11px] text-white">
              {th.unread_count}
            </span>
          )}
        </button>
      ))}
    </section>
  );
}

/** How many notices are unread, and the button that reads them all. */
function UnreadCount({ count, onReadAll }: { count: number; onReadAll: () => void }) {
  const { t } = useTranslation("notifications");
  return (
    <>
      <span className="rounded-full bg-accent px-2 text-xs text-white">
        {count > 99 ? "99+" : count}
      </span>
      <button
        type="button"
        data-testid="notifications-read-all"
        onClick={onReadAll}
        className="text-xs text-primary hover:underline"
      >
        {t("panel.markAllRead")}
      </button>
    </>
  );
}

/** The service's notices and the friend requests; closing marks everything read. */
export function NotificationPanel() {
  const { t } = useTranslation("notifications");
  const { panelOpen, notifications, unreadCount, isLoading } = useNotificationStore();
  const [thread, setThread] = useState<{ id: string; title?: string } | null>(null);
  const [closedThreads, setClosedThreads] = useState(0);
  const threads = useThreads(panelOpen, closedThreads);
  const hasRequests = useCommunityStore((s) => pendingReceived(s.friends).length > 0);
  const store = useNotificationStore.getState;
  const close = () => {
    setThread(null);
    if (store().unreadCount > 0) void store().markAllRead();
    store().setPanelOpen(false);
  };
  return (
    <TitledDialog
      open={panelOpen}
      onClose={close}
      name="notifications"
      defaultWidth={540}
      defaultHeight={680}
      minWidth={380}
      minHeight={420}
      alignTop
      icon="🔔"
      title={t("panel.title")}
      closeLabel={t("panel.close")}
      testId="notification-panel"
      headerExtras={
        unreadCount > 0 && (
          <UnreadCount count={unreadCount} onReadAll={() => void store().markAllRead()} />
        )
      }
    >
      <ReportThread
        id={thread?.id ?? null}
        title={thread?.title}
        onClose={() => {
          setThread(null);
          setClosedThreads((n) => n + 1);
        }}
      />
      <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto">
        <FriendRequests />
        <SupportThreads threads={threads} onOpen={setThread} />
        {(hasRequests || threads.length > 0) && (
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
            <Item
              key={n.public_id}
              n={n}
              onOpen={
                n.kind === "report_message" && n.report_public_id
                  ? () => setThread({ id: n.report_public_id as string })
                  : undefined
              }
            />
          ))}
        </ul>
      </div>
    </TitledDialog>
  );
}
