import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { Setlist } from "@/shared/ipc/records";
import { useSetlistLinks } from "./links";
import { creditsText, titlesText } from "./marks";

async function copyText(text: string) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const area = Object.assign(document.createElement("textarea"), { value: text });
    area.style.position = "fixed";
    area.style.opacity = "0";
    document.body.appendChild(area);
    area.select();
    document.execCommand("copy");
    area.remove();
  }
}

interface SetlistHeaderProps {
  list: Setlist | null;
  boxOpen: boolean;
  onToggleBox: () => void;
}

export function SetlistHeader({ list, boxOpen, onToggleBox }: SetlistHeaderProps) {
  const { t } = useTranslation("setlist");
  const songs = useSetlistLinks((s) => s.librarySongs);
  const [copied, setCopied] = useState<"titles" | "credits" | null>(null);
  const count = list?.entries.length ?? 0;
  const copy = async (which: "titles" | "credits") => {
    if (!list) return;
    await copyText(
      which === "titles" ? titlesText(list.entries) : creditsText(list.entries, songs),
    );
    setCopied(which);
    window.setTimeout(() => setCopied(null), 1500);
  };
  const copyButton = (which: "titles" | "credits", label: string, tooltip: string) => (
    <button
      type="button"
      title={tooltip}
      onClick={() => void copy(which)}
      className="flex-auto whitespace-nowrap rounded border border-slate-200 px-1 py-0.5 text-[11px] text-slate-600 hover:bg-slate-100"
    >
      {copied === which ? `✓ ${t("panel.copied")}` : label}
    </button>
  );
  return (
    <>
      <div className="flex items-center gap-2">
        <span aria-hidden="true">♫</span>
        <h2 className="min-w-0 truncate text-sm font-bold tracking-wide">{t("panel.title")}</h2>
        {count > 0 && (
          <span
            data-testid="setlist-count"
            className="shrink-0 whitespace-nowrap rounded-full bg-primary/15 px-2 text-xs text-primary"
          >
            {count} {t("panel.countSuffix")}
          </span>
        )}
        <button
          type="button"
          title={t("panel.saveLoadTitle")}
          aria-pressed={boxOpen}
          data-testid="setlist-save-load-toggle"
          onClick={onToggleBox}
          className="ml-auto rounded px-2 text-slate-500 hover:bg-slate-100"
        >
          ⇅
        </button>
      </div>
      {/* A label too long for one line takes the next one whole, rather than being cut. */}
      {count > 0 && (
        <div className="flex flex-wrap gap-1">
          {copyButton("titles", t("panel.copyTitlesLabel"), t("panel.copyTitlesEnabled"))}
          {copyButton("credits", t("panel.copyCreditsLabel"), t("panel.copyCreditsEnabled"))}
        </div>
      )}
    </>
  );
}
