import { useTranslation } from "@/shared/i18n";
import { noteToMidi, type VocalRange } from "../notes";

interface VocalRangeEditorProps {
  draft: VocalRange;
  onDraft: (range: VocalRange) => void;
  onCancel: () => void;
  onConfirm: (range: VocalRange) => void;
}

const FIELDS = [
  { key: "lowest", label: "vocalRange.lowestLabel", placeholder: "A3" },
  { key: "chestMax", label: "vocalRange.chestMaxLabel", placeholder: "A4" },
  { key: "falsettoMax", label: "vocalRange.falsettoMaxLabel", placeholder: "D5" },
] as const;

const valid = (text: string | null) => !text?.trim() || noteToMidi(text) !== null;
const blank = (text: string | null) => !text?.trim();
const trimmed = (text: string | null) => (blank(text) ? null : (text ?? "").trim());

/** The three notes as text; confirm needs a lowest note and at least one high. */
export function VocalRangeEditor({ draft, onDraft, onCancel, onConfirm }: VocalRangeEditorProps) {
  const { t } = useTranslation("melodex");
  const allValid = FIELDS.every((f) => valid(draft[f.key]));
  const noHigh = blank(draft.chestMax) && blank(draft.falsettoMax);
  const canConfirm = allValid && !blank(draft.lowest) && !noHigh;
  return (
    <div className="flex flex-col gap-2">
      <div className="grid grid-cols-3 gap-2">
        {FIELDS.map((f) => (
          <label key={f.key} className="flex flex-col gap-0.5 text-[11px] text-slate-600">
            <span>
              {t(f.label)}
              {f.key === "lowest" ? <span className="text-red-500"> *</span> : null}
            </span>
            <input
              data-testid={`range-${f.key}`}
              maxLength={5}
              value={draft[f.key] ?? ""}
              placeholder={f.placeholder}
              onChange={(e) => onDraft({ ...draft, [f.key]: e.target.value })}
              className={`rounded border px-2 py-1 text-sm ${valid(draft[f.key]) ? "border-slate-200" : "border-red-400 bg-red-50"}`}
            />
            {!valid(draft[f.key]) && (
              <span className="text-[11px] text-red-500">
                {t("vocalRangePiano.noteFormatHint")}
              </span>
            )}
          </label>
        ))}
      </div>
      <p className="text-[11px] text-slate-400">{t("vocalRange.requiredAnyOf")}</p>
      {blank(draft.lowest) && (
        <p className="text-[11px] text-red-500">{t("vocalRange.missingLowest")}</p>
      )}
      {!blank(draft.lowest) && noHigh && (
        <p className="text-[11px] text-red-500">{t("vocalRange.missingChestOrFalsetto")}</p>
      )}
      <div className="flex justify-end gap-2">
        <button
          type="button"
          onClick={onCancel}
          className="rounded px-3 py-1 text-xs text-slate-600 hover:bg-slate-100"
        >
          {t("vocalRangePiano.cancel")}
        </button>
        <button
          type="button"
          data-testid="range-confirm"
          disabled={!canConfirm}
          title={canConfirm ? undefined : t("vocalRange.submitRequirement")}
          onClick={() =>
            onConfirm({
              lowest: trimmed(draft.lowest),
              chestMax: trimmed(draft.chestMax),
              falsettoMax: trimmed(draft.falsettoMax),
            })
          }
          className="rounded bg-primary px-3 py-1 text-xs font-semibold text-white disabled:opacity-40"
        >
          {t("vocalRangePiano.confirm")}
        </button>
      </div>
    </div>
  );
}
