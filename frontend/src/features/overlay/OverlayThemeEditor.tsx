import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { openExternalUrl } from "@/shared/ipc/commands";
import { Icon } from "./icons";
import { OverlayThemeDetails } from "./OverlayThemeDetails";
import { OverlayThemePreview } from "./OverlayThemePreview";
import { useOverlayStore } from "./store";
import { OVERLAY_THEME_PRESETS } from "./theme";

const presetButton = (on: boolean) =>
  `rounded-full border px-3 py-1 text-sm ${on ? "border-primary bg-primary/10 text-primary" : "border-slate-200 text-slate-700 hover:border-primary"}`;

/** The design section: live preview, presets, the details and saving the look as a preset. */
export function OverlayThemeEditor() {
  const { t } = useTranslation("settings");
  const { theme, template, running, effectiveUrl, customPresets, setTheme, setTemplate } =
    useOverlayStore();
  const deleteCustomPreset = useOverlayStore((s) => s.deleteCustomPreset);
  const [open, setOpen] = useState(false);
  const canPreview = running && effectiveUrl !== null;
  return (
    <section className="flex flex-col gap-3">
      <header className="flex items-center gap-2">
        <Icon name="palette" />
        <h3 className="font-medium">{t("overlay.theme.title")}</h3>
        <button
          type="button"
          disabled={!canPreview}
          title={t(
            running
              ? "overlay.theme.openPreviewTooltipReady"
              : "overlay.theme.openPreviewTooltipNotReady",
          )}
          onClick={() =>
            effectiveUrl &&
            openExternalUrl(effectiveUrl).catch((e) => console.error("[preview] open failed:", e))
          }
          className="ml-auto flex items-center gap-1 rounded border px-2 py-1 text-sm disabled:opacity-40"
        >
          <Icon name="external" />
          {t("overlay.theme.openPreview")}
        </button>
      </header>
      <OverlayThemePreview template={template} theme={theme} />
      <p className="text-sm text-slate-600">
        {t("overlay.theme.presetLabel")}{" "}
        <span className="text-slate-400">{t("overlay.theme.presetHint")}</span>
      </p>
      <div className="flex flex-wrap gap-2">
        {OVERLAY_THEME_PRESETS.map((preset) => (
          <button
            key={preset.id}
            type="button"
            data-testid={`overlay-preset-${preset.id}`}
            className={presetButton(theme.preset === preset.id)}
            onClick={async () => {
              await setTheme(preset.theme);
              await setTemplate(preset.template);
            }}
          >
            {t(`overlay.preset.${preset.id}`)}
          </button>
        ))}
        {[...customPresets].map(([name, saved]) => (
          <span key={name} className="flex items-center gap-1">
            <button
              type="button"
              className={presetButton(theme.preset === name)}
              onClick={() => void setTheme(saved)}
            >
              {name}
            </button>
            <button
              type="button"
              title={t("overlay.theme.deletePreset")}
              aria-label={t("overlay.theme.deletePreset")}
              onClick={() => void deleteCustomPreset(name)}
              className="text-slate-400 hover:text-red-600"
            >
              <Icon name="trash" />
            </button>
          </span>
        ))}
      </div>
      <button
        type="button"
        data-testid="overlay-details-toggle"
        onClick={() => setOpen(!open)}
        className="flex items-center gap-1 self-start text-sm"
      >
        <Icon name="chevron" className={open ? "rotate-90" : ""} />
        {t("overlay.theme.detailsToggle")}
      </button>
      {open && <OverlayThemeDetails />}
      {open && <SavePreset />}
    </section>
  );
}

function SavePreset() {
  const { t } = useTranslation("settings");
  const saveCustomPreset = useOverlayStore((s) => s.saveCustomPreset);
  const [name, setName] = useState("");
  return (
    <div className="flex items-center gap-2">
      <input
        value={name}
        maxLength={20}
        placeholder={t("overlay.theme.saveAsPreset")}
        onChange={(e) => setName(e.target.value)}
        className="flex-1 rounded border px-2 py-1 text-sm"
      />
      <button
        type="button"
        disabled={name.trim() === ""}
        className="flex items-center gap-1 rounded border px-3 py-1 text-sm disabled:opacity-40"
        onClick={() => {
          void saveCustomPreset(name);
          setName("");
        }}
      >
        <Icon name="sparkles" />
        {t("overlay.theme.save")}
      </button>
    </div>
  );
}
