import { useEffect, useRef, useState } from "react";
import { type AppUser, useAuthStore } from "@/features/auth/store";
import { pendingReceived, useCommunityStore } from "@/features/community/store";
import { useNotificationStore } from "@/features/notifications/store";
import { useTranslation } from "@/shared/i18n";
import { ConfirmDialog, isComposing } from "@/shared/ui";
import { AccountMenu } from "./AccountMenu";
import { Avatar } from "./Avatar";

/** The user's avatar; it opens the account menu. Its badge counts requests and notices. */
export function AccountButton({ user, onLogout }: { user: AppUser; onLogout: () => void }) {
  const { t } = useTranslation("mixer");
  const [open, setOpen] = useState(false);
  const [askingLogout, setAskingLogout] = useState(false);
  const guest = useAuthStore((s) => s.mode === "guest");
  const requests = useCommunityStore((s) => pendingReceived(s.friends).length);
  const unread = useNotificationStore((s) => s.unreadCount);
  const count = requests + unread;
  const button = useRef<HTMLButtonElement>(null);
  // Escape closes the menu and leaves the keyboard on the avatar that opened it.
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || isComposing(event)) return;
      setOpen(false);
      button.current?.focus();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [open]);
  return (
    <div className="relative">
      <button
        ref={button}
        type="button"
        aria-haspopup="menu"
        aria-expanded={open}
        data-testid="account-button"
        data-count={count}
        title={user.name}
        onClick={() => setOpen(!open)}
        className="relative rounded-full ring-primary/40 hover:ring-2"
      >
        <Avatar name={user.name} picture={user.picture} size={32} />
        {count > 0 && (
          <span
            title={t("header.unreadNotifications", { count })}
            className="absolute -top-1 -right-1 min-w-4 rounded-full bg-accent px-1 text-[11px] font-bold text-white"
          >
            {count > 9 ? "9+" : count}
          </span>
        )}
      </button>
      {open && (
        <AccountMenu
          user={user}
          count={count}
          onClose={() => setOpen(false)}
          onLogout={() => {
            setOpen(false);
            setAskingLogout(true);
          }}
        />
      )}
      {askingLogout && (
        <ConfirmDialog
          testId="logout-confirm"
          title={t("header.logoutConfirmTitle")}
          body={guest ? undefined : t("header.logoutConfirmBody")}
          confirmLabel={t("header.logoutConfirm")}
          onCancel={() => setAskingLogout(false)}
          onConfirm={() => {
            setAskingLogout(false);
            onLogout();
          }}
        />
      )}
    </div>
  );
}
