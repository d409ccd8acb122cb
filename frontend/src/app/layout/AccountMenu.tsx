import type { ReactNode } from "react";
import type { AppUser, SavedAccount } from "@/features/auth/store";
import { useAuthStore } from "@/features/auth/store";
import { community } from "@/features/community/store";
import { notifications } from "@/features/notifications/store";
import { useReportStore } from "@/features/report/store";
import { useTranslation } from "@/shared/i18n";
import { useKeyboardHold } from "@/shared/ui";
import { Avatar } from "./Avatar";
import { useAccountScreens } from "./accountScreens";

interface AccountMenuProps {
  user: AppUser;
  count: number;
  onClose: () => void;
  onLogout: () => void;
}

/** The account menu under the avatar; every entry closes it before it acts. */
export function AccountMenu({ user, count, onClose, onLogout }: AccountMenuProps) {
  const { t } = useTranslation("mixer");
  useKeyboardHold(true);
  const mode = useAuthStore((s) => s.mode);
  const accounts = useAuthStore((s) => s.accounts);
  const activeId = useAuthStore((s) => s.activeAccountId);
  const others = accounts.filter((a) => a.public_id !== activeId);
  const remote = mode === "remote";
  const openScreen = useAccountScreens((s) => s.openScreen);
  const act = (action?: () => void) => () => {
    onClose();
    action?.();
  };
  const entry = (
    id: string,
    label: string,
    action: (() => void) | undefined,
    opts: { remoteOnly?: boolean; badge?: number; accent?: boolean } = {},
  ): ReactNode => {
    const disabled = opts.remoteOnly && !remote;
    return (
      <button
        type="button"
        key={id}
        data-testid={`menu-${id}`}
        disabled={disabled}
        title={disabled ? t("header.loginRequired") : undefined}
        onClick={act(action)}
        className={`flex w-full items-center gap-2 px-4 py-2 text-left text-sm hover:bg-slate-50 disabled:cursor-not-allowed disabled:opacity-50 ${opts.accent ? "text-accent" : "text-slate-700"}`}
      >
        <span className="flex-1 truncate">{label}</span>
        {disabled && (
          <span className="shrink-0 rounded bg-slate-100 px-1.5 text-[11px] text-slate-500">
            {t("header.loginRequiredShort")}
          </span>
        )}
        {!disabled && (opts.badge ?? 0) > 0 && (
          <span className="rounded-full bg-accent px-1.5 text-[11px] text-white">{opts.badge}</span>
        )}
      </button>
    );
  };
  return (
    <>
      {/* biome-ignore lint/a11y/noStaticElementInteractions: a click outside the menu only closes it */}
      {/* biome-ignore lint/a11y/useKeyWithClickEvents: Escape, heard by the account button, is its keyboard path */}
      <div className="fixed inset-0" style={{ zIndex: 40 }} onClick={onClose} />
      <div
        data-testid="account-menu"
        className="absolute top-11 right-0 overflow-hidden rounded-xl border border-slate-200 bg-white py-1 shadow-xl"
        style={{ zIndex: 50, width: 288, maxWidth: "calc(100vw - 32px)" }}
      >
        <div className="flex items-center gap-3 px-4 py-3">
          <Avatar name={user.name} picture={user.picture} size={36} />
          <div className="min-w-0">
            <p className="truncate text-sm font-semibold text-slate-900">{user.name}</p>
            {user.email && <p className="truncate text-xs text-slate-500">{user.email}</p>}
          </div>
        </div>
        <OtherAccounts
          accounts={others}
          onSwitch={(id) => act(() => void useAuthStore.getState().switchAccount(id))()}
        />
        <div className="border-t border-slate-100 py-1">
          {entry("myPage", t("header.menuMyPage"), () => community.setMyPageOpen(true))}
          {entry(
            "notifications",
            t("header.menuNotifications"),
            () => notifications.setPanelOpen(true),
            {
              remoteOnly: true,
              badge: count,
            },
          )}
          {entry("friends", t("header.menuFriends"), () => community.setFriendSearchOpen(true), {
            remoteOnly: true,
          })}
          {entry("report", t("header.menuReport"), () => useReportStore.getState().setOpen(true))}
          {entry("import", t("header.menuImport"), () => openScreen("import"))}
        </div>
        <div className="border-t border-slate-100 py-1">
          {entry(
            "addAccount",
            t("header.menuAddAccount"),
            () => void useAuthStore.getState().addAnotherAccount(),
          )}
          {entry("logout", t("header.menuLogout"), onLogout, { accent: true })}
        </div>
      </div>
    </>
  );
}

/** The other accounts signed in on this machine, each a press away. */
function OtherAccounts({
  accounts,
  onSwitch,
}: {
  accounts: SavedAccount[];
  onSwitch: (publicId: string) => void;
}) {
  const { t } = useTranslation("mixer");
  if (accounts.length === 0) return null;
  return (
    <div className="border-t border-slate-100 py-1">
      <p className="px-4 py-1 text-[11px] font-semibold text-slate-400">
        {t("header.menuSwitchAccount")}
      </p>
      {accounts.map((a) => (
        <button
          type="button"
          key={a.public_id}
          data-testid={`menu-switch-${a.user_handle}`}
          onClick={() => onSwitch(a.public_id)}
          className="flex w-full items-center gap-2 px-4 py-1.5 text-left text-sm text-slate-700 hover:bg-slate-50"
        >
          <Avatar name={a.display_name} picture={a.profile_image_url} size={24} />
          <span className="truncate">{a.display_name}</span>
          <span className="truncate text-xs text-slate-400">@{a.user_handle}</span>
        </button>
      ))}
    </div>
  );
}
