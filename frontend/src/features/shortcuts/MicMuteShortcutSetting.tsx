import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { MIC_MUTE_MODES, type MicMuteMode, micMuteMode, saveMicMuteMode } from "./micMuteMode";

const LABEL: Record<MicMuteMode, string> = {
  toggle: "modeToggle",
  momentary: "modeMomentary",
  off: "modeOff",
};

/** Toggle, momentary or off; the key reads the choice at every press, so there is no Save. */
export function MicMuteShortcutSetting() {
  const { t } = useTranslation("settings");
  const [mode, setMode] = useState(micMuteMode);
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center gap-2 text-sm font-semibold text-slate-800">
        {t("micMute.title")}
        <kbd className="rounded border border-slate-300 bg-slate-50 px-1.5 font-mono text-xs">
          M
        </kbd>
      </div>
      {MIC_MUTE_MODES.map((m) => (
        <label key={m} className="flex cursor-pointer items-start gap-2 text-sm text-slate-700">
          <input
            type="radio"
            name="mic-mute-shortcut-mode"
            value={m}
            checked={mode === m}
            data-testid={`mic-mode-${m}`}
            onChange={() => {
              setMode(m);
              saveMicMuteMode(m);
            }}
            className="mt-1"
          />
          <span className="flex flex-col">
            {t(`micMute.${LABEL[m]}`)}
            <span className="text-xs text-slate-500">{t(`micMute.${LABEL[m]}Desc`)}</span>
          </span>
        </label>
      ))}
      <p className="text-xs whitespace-pre-line text-slate-500">{t("micMute.footnote")}</p>
    </div>
  );
}
