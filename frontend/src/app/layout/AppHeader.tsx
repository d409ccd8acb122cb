import type { AppUser } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";
import { LAYER } from "@/shared/ui";
import { SunEmblem } from "@/shared/ui/brand/SunEmblem";
import { useAppVersion } from "../useAppVersion";
import { AccountButton } from "./AccountButton";
import { HeaderStrips } from "./HeaderStrips";
import { LiveSwitch } from "./LiveSwitch";

interface AppHeaderProps {
  isRehearsal: boolean;
  onOpenSettings: () => void;
  userProfile: AppUser | null;
  onLogout: () => void;
}

/** The bar on top: identity and mode, the four channel strips, settings and the account. */
export function AppHeader({ isRehearsal, onOpenSettings, userProfile, onLogout }: AppHeaderProps) {
  const { t } = useTranslation("mixer");
  const version = useAppVersion();
  return (
    <header
      data-drag-region
      data-testid="app-header"
      className="glass relative flex shrink-0 items-center gap-3 border-b border-slate-200 px-4 py-2 short:py-1"
      style={{ zIndex: LAYER.header }}
    >
      <div data-drag-region className="flex min-w-[260px] shrink-0 items-center gap-3">
        <SunEmblem size={36} />
        <div data-drag-region className="flex flex-col">
          <div className="flex items-baseline gap-1.5">
            <h1 className="text-xl leading-none font-black tracking-tight text-primary">VANTOR</h1>
            <span
              data-testid="app-version"
              title={t("header.appVersion", { version })}
              className="rounded border border-slate-200 bg-white px-1 font-mono text-[11px] text-slate-500"
            >
              v{version}
            </span>
          </div>
          <span className="mt-1 text-[11px] font-semibold tracking-[0.2em] text-slate-400 uppercase">
            Live Production System
          </span>
        </div>
        <LiveSwitch isRehearsal={isRehearsal} />
      </div>
      <HeaderStrips />
      <div data-drag-region className="flex min-w-[200px] shrink-0 items-center justify-end gap-2">
        <button
          type="button"
          data-testid="open-settings"
          title={t("header.settings")}
          aria-label={t("header.settings")}
          onClick={onOpenSettings}
          className="flex size-9 items-center justify-center rounded-full text-lg text-slate-600 hover:bg-slate-100"
        >
          ⚙
        </button>
        {userProfile && <AccountButton user={userProfile} onLogout={onLogout} />}
      </div>
    </header>
  );
}
