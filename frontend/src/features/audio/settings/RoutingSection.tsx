import { useTranslation } from "@/shared/i18n";
import type { ObsRoute } from "../prefs";
import { useAudioStore } from "../store";
import { OptionCard, Section } from "./Section";

const ROUTES: readonly ObsRoute[] = ["vb_cable", "ndi", "ndi_and_vb_cable"];

/** How the mix reaches the streaming software, and how to pick it up there. */
export function RoutingSection() {
  const { t } = useTranslation("settings");
  const route = useAudioStore((s) => s.obsRoute);
  const ndiName = useAudioStore((s) => s.ndiSourceName);
  const output = useAudioStore((s) => s.outputDevice);
  const setRouting = useAudioStore((s) => s.setRouting);
  const startEngine = useAudioStore((s) => s.startEngine);
  const choose = (obsRoute: ObsRoute) => {
    setRouting({ obsRoute });
    void startEngine();
  };
  return (
    <Section title={t("audio.route.title")} testId="audio-route">
      <div className="flex flex-wrap gap-2">
        {ROUTES.map((r) => (
          <OptionCard
            key={r}
            name="obs-route"
            testId={`route-${r}`}
            checked={route === r}
            onSelect={() => choose(r)}
            title={t(`audio.route.${r}`)}
          />
        ))}
      </div>
      {route !== "vb_cable" && (
        <label className="flex flex-col gap-1 text-xs font-medium text-slate-600">
          {t("audio.route.ndiName")}
          <input
            value={ndiName}
            data-testid="ndi-name"
            onChange={(e) => setRouting({ ndiSourceName: e.target.value })}
            onBlur={() => void startEngine()}
            className="rounded-lg border border-slate-200 bg-white px-3 py-1.5 text-sm text-slate-800"
          />
        </label>
      )}
      <div
        data-testid="cable-howto"
        className="rounded-lg bg-sky-50 px-3 py-2 text-xs text-sky-700"
      >
        <p className="font-semibold">{t("audio.route.howToTitle")}</p>
        <ol className="mt-1 list-decimal space-y-0.5 pl-4">
          <li>{t("audio.route.howTo1", { device: output ?? t("audio.route.cableName") })}</li>
          <li>{t("audio.route.howTo2")}</li>
          <li>{t("audio.route.howTo3", { device: output ?? t("audio.route.cableName") })}</li>
        </ol>
      </div>
    </Section>
  );
}
