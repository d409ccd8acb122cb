import { useState } from "react";
import { AudioTab } from "@/features/audio/settings/AudioTab";
import { OverlaySettingsTab } from "@/features/overlay/OverlaySettingsTab";
import { ShortcutsTab } from "@/features/shortcuts/ShortcutsTab";
import { YouTubePinSetting, YouTubeTab } from "@/features/youtube";
import { useTranslation } from "@/shared/i18n";
import { Button, ResizableDialog } from "@/shared/ui";
import { OtherTab } from "./OtherTab";

const TABS = ["audio", "overlay", "youtube", "shortcuts", "other"] as const;
type Tab = (typeof TABS)[number];

function TabContent({ tab }: { tab: Tab }) {
  switch (tab) {
    case "audio":
      return <AudioTab pinSetting={<YouTubePinSetting />} />;
    case "overlay":
      return <OverlaySettingsTab />;
    case "shortcuts":
      return <ShortcutsTab />;
    case "youtube":
      return <YouTubeTab />;
    case "other":
      return <OtherTab />;
  }
}

/** The one settings dialog; it stays mounted, so the chosen tab survives closing. */
export function AudioSettings({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useTranslation("settings");
  const [tab, setTab] = useState<Tab>("audio");
  return (
    <ResizableDialog
      open={open}
      onClose={onClose}
      name="audio_settings"
      defaultWidth={960}
      defaultHeight={720}
      minWidth={620}
      minHeight={480}
      className="rounded-2xl border border-white/60 bg-white shadow-2xl"
    >
      <div data-testid="settings-dialog" className="flex h-full min-h-0 flex-col">
        <div className="flex items-center gap-2 border-b border-slate-200 px-6 py-3">
          <span aria-hidden>⚙</span>
          <h2 className="flex-1 text-base font-bold text-slate-900">{t("header.title")}</h2>
          <button
            type="button"
            aria-label={t("header.close")}
            onClick={onClose}
            className="rounded px-2 py-0.5 font-mono text-xs text-slate-500 hover:bg-slate-100"
          >
            ESC
          </button>
        </div>
        {/* The arrow keys move between the tabs. */}
        <div
          role="tablist"
          className="flex flex-wrap border-b border-slate-200 px-4"
          onKeyDown={(event) => {
            const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
            if (!step) return;
            event.preventDefault();
            const next = TABS[(TABS.indexOf(tab) + step + TABS.length) % TABS.length] ?? tab;
            setTab(next);
            event.currentTarget.querySelector<HTMLElement>(`[data-testid="tab-${next}"]`)?.focus();
          }}
        >
          {TABS.map((id) => (
            <button
              key={id}
              type="button"
              role="tab"
              aria-selected={tab === id}
              data-testid={`tab-${id}`}
              onClick={() => setTab(id)}
              className={`flex-1 whitespace-nowrap border-b-2 px-3 py-2 text-sm font-medium ${tab === id ? "border-primary text-primary" : "border-transparent text-slate-500 hover:text-slate-700"}`}
            >
              {id === "youtube" ? "YouTube" : t(`tabs.${id}`)}
            </button>
          ))}
        </div>
        {/* Each tab opens at its top, not at the scroll position of the tab before. */}
        <div key={tab} data-testid="settings-body" className="min-h-0 flex-1 overflow-y-auto p-6">
          <TabContent tab={tab} />
        </div>
        <div className="flex justify-end border-t border-slate-200 px-6 py-3">
          <Button tone="primary" testId="settings-close" onClick={onClose}>
            {t("header.close")}
          </Button>
        </div>
      </div>
    </ResizableDialog>
  );
}
