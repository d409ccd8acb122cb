import { useTranslation } from "@/shared/i18n";
import { CHOICES, type VelourVerbColor } from "@/shared/ipc/defaults";
import { Choices } from "./Controls";

/** The reverb's modes, in the core's order. */
export const REVERB_MODES = CHOICES.velour_verb.mode.values;
/** The colour switch's caption of each colour the core names. */
const COLOR_CAPTIONS: Record<VelourVerbColor, string> = {
  Now: "NOW",
  Eighties: "80s",
  Seventies: "70s",
};
const REVERB_COLORS = CHOICES.velour_verb.color.values.map((value) => ({
  value,
  text: COLOR_CAPTIONS[value],
}));

/** "ConcertHall" reads "Concert Hall": a blank before each inner capital. */
export const modeName = (mode: string) => mode.replace(/(?<=[a-z])(?=[A-Z])/g, " ");

export interface ReverbModesProps {
  mode: string;
  color: string;
  modeLabel: string;
  onChange: (change: { mode?: string; color?: string }) => void;
}

/** The reverb's title, its mode and its era colouring; the gated mode names itself. */
export function ReverbModes({ mode, color, modeLabel, onChange }: ReverbModesProps) {
  const gated = mode === "Nonlin";
  return (
    <div className="flex flex-wrap items-center gap-3 text-xs">
      <div className="flex flex-col leading-tight" data-testid="reverb-title">
        <span className="font-serif text-base italic text-[#E19BB1]">
          {gated ? "Gated" : "Effervescent"}
        </span>
        <span className="text-[11px] tracking-widest opacity-60">
          {gated ? "Gated/Reverse Envelope" : "High Fidelity Reverb"}
        </span>
      </div>
      <label className="flex items-center gap-1">
        {modeLabel}
        <select
          className="rounded border border-border bg-surface px-1 text-text"
          value={mode}
          onChange={(e) => onChange({ mode: e.target.value })}
        >
          {REVERB_MODES.map((option) => (
            <option key={option} value={option}>
              {modeName(option)}
            </option>
          ))}
        </select>
      </label>
      <Choices
        label=""
        value={color}
        options={REVERB_COLORS}
        onChange={(value) => onChange({ color: value })}
      />
    </div>
  );
}

/** The reverb's foot: whether the engine runs, and how loud its output is. */
export function ReverbFoot({ bypassed, outputPeak }: { bypassed: boolean; outputPeak: number }) {
  const { t } = useTranslation("mixer");
  const share = Math.min(1, Math.max(0, outputPeak));
  return (
    <div className="flex items-center gap-2 text-[11px]" data-testid="reverb-foot">
      <span className={`size-2 rounded-full ${bypassed ? "bg-gray-400" : "bg-emerald-500"}`} />
      <span className="w-20">
        {t(bypassed ? "effects.reverb.engineOff" : "effects.reverb.engineReady")}
      </span>
      <span className="font-semibold">{t("effects.meter.out")}</span>
      <span className="h-1.5 flex-1 overflow-hidden rounded bg-text/15">
        <span
          className="block h-full"
          style={{ width: `${share * 100}%`, background: share > 0.8 ? "#E19BB1" : "#22c55e" }}
        />
      </span>
    </div>
  );
}
