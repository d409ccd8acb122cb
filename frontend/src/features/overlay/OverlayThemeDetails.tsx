import { useTranslation } from "@/shared/i18n";
import { useOverlayStore } from "./store";
import { ThemeSlider } from "./ThemeSlider";
import { ANIMATION_CHOICES, FONT_CHOICES, FONT_SUGGESTIONS, TEMPLATE_LABELS } from "./theme";

const chip = (on: boolean) =>
  `rounded-full border px-3 py-0.5 text-sm ${on ? "border-primary bg-primary/10 text-primary" : "border-slate-200 text-slate-600"}`;

/** Template, colours, font, outline, glow, animation and sizes; each control changes one field. */
export function OverlayThemeDetails() {
  const { t } = useTranslation("settings");
  const theme = useOverlayStore((s) => s.theme);
  const setTheme = useOverlayStore((s) => s.setTheme);
  return (
    <div className="flex flex-col gap-3">
      <TemplateRow />
      <ColorRow
        label={t("overlay.theme.accent")}
        value={theme.accent}
        shownWhenEmpty="#ff5577"
        onChange={(accent) => void setTheme({ accent })}
      />
      <FontRow />
      <ThemeSlider
        label={t("overlay.theme.outline")}
        value={theme.outline}
        min={0}
        max={6}
        step={1}
        unit="px"
        onChange={(outline) => void setTheme({ outline })}
      />
      <ThemeSlider
        label={t("overlay.theme.glow")}
        value={theme.glow}
        min={0}
        max={3}
        step={1}
        onChange={(glow) => void setTheme({ glow })}
      />
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="w-28 text-slate-600">{t("overlay.theme.animation")}</span>
        {ANIMATION_CHOICES.map((id) => (
          <button
            key={id}
            type="button"
            className={chip(theme.animation === id)}
            onClick={() => void setTheme({ animation: id })}
          >
            {t(`overlay.anim.${id}`)}
          </button>
        ))}
      </div>
      <ThemeSlider
        label={t("overlay.theme.size")}
        value={theme.scale}
        min={50}
        max={200}
        step={5}
        unit="%"
        onChange={(scale) => void setTheme({ scale })}
      />
      <label className="flex items-center gap-2 text-sm">
        <input
          type="checkbox"
          checked={theme.uppercase}
          onChange={(e) => void setTheme({ uppercase: e.target.checked })}
        />
        {t("overlay.theme.uppercaseLabel")}
      </label>
      <SungSection />
    </div>
  );
}

function TemplateRow() {
  const { t } = useTranslation("settings");
  const templates = useOverlayStore((s) => s.templates);
  const template = useOverlayStore((s) => s.template);
  const setTemplate = useOverlayStore((s) => s.setTemplate);
  return (
    <label className="flex items-center gap-3 text-sm">
      <span className="w-28 text-slate-600">{t("overlay.theme.template")}</span>
      <select
        value={template}
        onChange={(e) => void setTemplate(e.target.value)}
        className="rounded border px-2 py-1"
      >
        {templates.map((id) => (
          <option key={id} value={id}>
            {t(`overlay.templateLabels.${id}`, { defaultValue: TEMPLATE_LABELS[id] ?? id })}
          </option>
        ))}
      </select>
    </label>
  );
}

/** The font choices; "custom" takes a family typed in, with a few suggested. */
function FontRow() {
  const { t } = useTranslation("settings");
  const font = useOverlayStore((s) => s.theme.font);
  const setTheme = useOverlayStore((s) => s.setTheme);
  const custom = font.startsWith("custom");
  const family = custom ? font.replace(/^custom:?/, "") : "";
  return (
    <>
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="w-28 text-slate-600">{t("overlay.theme.font")}</span>
        {FONT_CHOICES.map((id) => (
          <button
            key={id}
            type="button"
            className={chip(id === "custom" ? custom : font === id)}
            onClick={() => void setTheme({ font: id === "custom" ? `custom:${family}` : id })}
          >
            {t(`overlay.font.${id}`)}
          </button>
        ))}
      </div>
      {custom && (
        <div className="ml-31 flex flex-col gap-1 text-sm">
          <input
            list="overlay-font-suggestions"
            value={family}
            placeholder={t("overlay.theme.fontPlaceholder")}
            onChange={(e) => void setTheme({ font: `custom:${e.target.value}` })}
            className="rounded border px-2 py-1"
          />
          <datalist id="overlay-font-suggestions">
            {FONT_SUGGESTIONS.map((name) => (
              <option key={name} value={name} />
            ))}
          </datalist>
          <p className="text-xs text-slate-500">{t("overlay.theme.fontHint")}</p>
        </div>
      )}
    </>
  );
}

function SungSection() {
  const { t } = useTranslation("settings");
  const theme = useOverlayStore((s) => s.theme);
  const setTheme = useOverlayStore((s) => s.setTheme);
  return (
    <fieldset className="flex flex-col gap-2 rounded-lg border border-slate-200 p-3">
      <legend className="px-1 text-sm font-medium">{t("overlay.theme.sungSection")}</legend>
      <ColorRow
        label={t("overlay.theme.sungColor")}
        value={theme.sung_color}
        shownWhenEmpty="#888888"
        onChange={(sung_color) => void setTheme({ sung_color })}
      />
      <ThemeSlider
        label={t("overlay.theme.sungFontSize")}
        value={theme.sung_scale}
        min={50}
        max={200}
        step={5}
        unit="%"
        onChange={(sung_scale) => void setTheme({ sung_scale })}
      />
      <ThemeSlider
        label={t("overlay.theme.sungVisibleCount")}
        value={theme.sung_max_visible}
        min={0}
        max={50}
        step={1}
        unit={t("overlay.theme.sungCountUnit")}
        onChange={(sung_max_visible) => void setTheme({ sung_max_visible })}
      />
      <p className="text-xs text-slate-500">{t("overlay.theme.sungVisibleHint")}</p>
    </fieldset>
  );
}

interface ColorRowProps {
  label: string;
  /** Empty: the template's own colour. */
  value: string;
  shownWhenEmpty: string;
  onChange: (colour: string) => void;
}

/** A colour picker that writes "#rrggbb" in lower case, and a button back to the template's colour. */
function ColorRow({ label, value, shownWhenEmpty, onChange }: ColorRowProps) {
  const { t } = useTranslation("settings");
  return (
    <div className="flex items-center gap-3 text-sm">
      <span className="w-28 text-slate-600">{label}</span>
      <input
        type="color"
        aria-label={label}
        value={value || shownWhenEmpty}
        onChange={(e) => onChange(e.target.value.toLowerCase())}
      />
      <button type="button" className={chip(false)} onClick={() => onChange("")}>
        {t("overlay.theme.templateDefault")}
      </button>
    </div>
  );
}
