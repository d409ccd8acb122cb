import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { midiToNoteName, noteToMidi, type VocalRange } from "../notes";
import { blackKeys, HIGH, isWhite, LOW, notePosition, WHITE_COUNT } from "./pianoGeometry";
import { RangeCaption } from "./RangeCaption";
import { VocalRangeEditor } from "./VocalRangeEditor";

export interface VocalRangePianoProps extends VocalRange {
  /** Without it the view is read-only. */
  onChange?: (range: VocalRange) => void;
  /** Semitones of the backing track against the original key. */
  keyOffset: number;
}

const WHITES = Array.from({ length: HIGH - LOW + 1 }, (_, i) => LOW + i).filter(isWhite);

function Band({ from, to, tone }: { from: number | null; to: number | null; tone: string }) {
  if (from === null || to === null) return null;
  const left = notePosition(Math.min(from, to)) * 100;
  const right = notePosition(Math.max(from, to)) * 100;
  return (
    <div
      className={`absolute inset-y-0 ${tone} opacity-50`}
      style={{ left: `${left}%`, width: `${right - left}%` }}
    />
  );
}

function Marker({ midi, tone }: { midi: number | null; tone: string }) {
  if (midi === null) return null;
  return (
    <span
      className={`absolute -top-5 -translate-x-1/2 rounded px-1 text-[11px] font-bold text-white ${tone}`}
      style={{ left: `${notePosition(midi) * 100}%` }}
    >
      {midiToNoteName(midi)}
    </span>
  );
}

/** The song's range on a keyboard, with an editor for it. */
export function VocalRangePiano(props: VocalRangePianoProps) {
  const { t } = useTranslation("melodex");
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState<VocalRange>(props);
  const shown = editing ? draft : props;
  const low = noteToMidi(shown.lowest);
  const chest = noteToMidi(shown.chestMax);
  const falsetto = noteToMidi(shown.falsettoMax);
  const hasAny = Boolean(props.lowest || props.chestMax || props.falsettoMax);
  const open = () => {
    setDraft({ lowest: props.lowest, chestMax: props.chestMax, falsettoMax: props.falsettoMax });
    setEditing(true);
  };
  const whiteWidth = 100 / WHITE_COUNT;
  return (
    <section
      data-testid="vocal-range"
      className="flex flex-col gap-2 rounded-lg border border-slate-200 p-3"
    >
      <header className="flex items-center justify-between text-xs font-semibold text-slate-600">
        <span>
          {t("vocalRangePiano.heading")} <span className="font-normal text-slate-400">C2 — C6</span>
        </span>
        {props.onChange && !editing && (
          <button type="button" className="text-primary hover:underline" onClick={open}>
            {hasAny ? t("vocalRangePiano.edit") : t("vocalRangePiano.postCta")}
          </button>
        )}
      </header>
      <div className="relative mt-5 h-14 select-none">
        <div className="absolute inset-0 flex">
          {WHITES.map((n) => (
            <div key={n} className="relative flex-1 border border-[#94a3b8] bg-[#f8fafc]">
              {n % 12 === 0 && (
                <span className="absolute bottom-0.5 w-full text-center text-[11px] text-[#64748b]">
                  C{n / 12 - 1}
                </span>
              )}
            </div>
          ))}
        </div>
        <Band from={low} to={chest} tone="bg-rose-300" />
        <Band from={chest} to={falsetto} tone="bg-sky-300" />
        {blackKeys().map(({ midi, at }) => (
          <div
            key={midi}
            className="absolute top-0 h-[62%] rounded-b-sm bg-[#1e293b]"
            style={{ left: `${(at - 0.3) * whiteWidth}%`, width: `${0.6 * whiteWidth}%` }}
          />
        ))}
        <Marker midi={low} tone="bg-rose-500" />
        <Marker midi={chest} tone="bg-rose-500" />
        <Marker midi={falsetto} tone="bg-sky-500" />
      </div>
      <div className="flex gap-3 text-[11px] text-slate-500">
        <span className="flex items-center gap-1">
          <i className="size-2 rounded-sm bg-rose-300" />
          {t("vocalRangePiano.chestLegend")}
        </span>
        <span className="flex items-center gap-1">
          <i className="size-2 rounded-sm bg-sky-300" />
          {t("vocalRangePiano.falsettoLegend")}
        </span>
      </div>
      {editing && props.onChange ? (
        <VocalRangeEditor
          draft={draft}
          onDraft={setDraft}
          onCancel={() => setEditing(false)}
          onConfirm={(range) => {
            props.onChange?.(range);
            setEditing(false);
          }}
        />
      ) : (
        <RangeCaption range={shown} keyOffset={props.keyOffset} />
      )}
      <div className="rounded-md bg-slate-50 p-2 text-[11px] text-slate-500">
        <span className="font-semibold">{t("vocalRangePiano.recommendedKey")}</span>{" "}
        <span className="rounded bg-slate-200 px-1 text-[11px]">
          {t("vocalRangePiano.comingSoon")}
        </span>{" "}
        {t("vocalRangePiano.userRangePlaceholder")}
      </div>
    </section>
  );
}
