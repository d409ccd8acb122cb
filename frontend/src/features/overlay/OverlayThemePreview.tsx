import { useTranslation } from "@/shared/i18n";
import type { OverlayTheme } from "@/shared/ipc/records";
import { paletteOf, previewFont, titleStyle } from "./preview";

const KEYFRAMES = `
@keyframes ovp-slide { from { opacity: 0; transform: translateX(-24px); } to { opacity: 1; transform: none; } }
@keyframes ovp-fade { from { opacity: 0; } to { opacity: 1; } }
@keyframes ovp-pop { from { opacity: 0; transform: scale(0.85); } 60% { transform: scale(1.05); } to { opacity: 1; transform: scale(1); } }`;

/** A small sample of the overlay in the chosen template's colours, replayed on every change. */
export function OverlayThemePreview({
  template,
  theme,
}: {
  template: string;
  theme: OverlayTheme;
}) {
  const { t } = useTranslation("settings");
  const palette = paletteOf(template);
  const accent = theme.accent || palette.accent;
  // A new key remounts the title, which restarts its entry animation.
  const replay = `${template}|${JSON.stringify(theme)}`;
  return (
    <div
      data-testid="overlay-preview"
      className="rounded-lg"
      style={{
        background: palette.background,
        padding: "14px 18px",
        fontFamily: previewFont(theme.font),
      }}
    >
      <style>{KEYFRAMES}</style>
      <div
        style={{
          fontSize: 10,
          letterSpacing: "0.2em",
          color: accent,
          fontWeight: 800,
          textTransform: theme.uppercase ? "uppercase" : "none",
          marginBottom: 4,
        }}
      >
        Now Singing
      </div>
      <div key={replay} data-testid="overlay-preview-title" style={titleStyle(theme, palette)}>
        {t("overlay.preview.sampleTitle")}
      </div>
      <div style={{ fontSize: 12, color: palette.text, opacity: 0.7, marginTop: 1 }}>
        {t("overlay.preview.sampleArtist")}
      </div>
      <div
        style={{ marginTop: 8, fontSize: 11, color: palette.text, opacity: 0.5, lineHeight: 1.7 }}
      >
        <div>{t("overlay.preview.sampleNext1")}</div>
        <div>{t("overlay.preview.sampleNext2")}</div>
      </div>
    </div>
  );
}
