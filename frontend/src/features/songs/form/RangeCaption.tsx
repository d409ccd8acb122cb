import { useTranslation } from "@/shared/i18n";
import { midiToNoteName, noteToMidi, type VocalRange } from "../notes";
import { signedOffset } from "../text";

function sentence(t: (key: string) => string, names: (string | null)[]): string {
  const [lowest, chest, falsetto] = names;
  let text = `${t("vocalRangePiano.captionLowestPrefix")} ${lowest}${t("vocalRangePiano.captionLowestSuffix")}`;
  if (chest) text += ` ${t("vocalRangePiano.captionChestPrefix")} ${chest}`;
  if (falsetto) text += `${t("vocalRangePiano.captionFalsettoPrefix")} ${falsetto}`;
  return `${text}${t("vocalRangePiano.captionSuffix")}`;
}

/** The range in words, and again moved by the backing track's offset when it has one. */
export function RangeCaption({ range, keyOffset }: { range: VocalRange; keyOffset: number }) {
  const { t } = useTranslation("melodex");
  const midis = [range.lowest, range.chestMax, range.falsettoMax].map(noteToMidi);
  if (midis[0] === null) {
    return <p className="text-xs text-slate-500">{t("vocalRangePiano.noDataYet")}</p>;
  }
  const names = (shift: number) =>
    midis.map((m) => (m === null ? null : midiToNoteName(m + shift)));
  return (
    <div className="flex flex-col gap-1 text-xs text-slate-600">
      <p>{sentence(t, names(0))}</p>
      {keyOffset !== 0 && (
        <p className="text-slate-500">
          {t("vocalRangePiano.okeShiftedIntro", { offset: signedOffset(keyOffset) })}
          {sentence(t, names(keyOffset))}
        </p>
      )}
    </div>
  );
}
