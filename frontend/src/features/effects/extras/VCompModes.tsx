import { useTranslation } from "@/shared/i18n";
import type { SWITCHES } from "@/shared/ipc/defaults";
import { Choices } from "../panel/Controls";
import { useVCompStore } from "../store/effects";

/** Each of the compressor's switches but its bypass, with the captions of its two sides. */
type Mode = Exclude<keyof typeof SWITCHES.vcomp, "bypass">;
const CAPTIONS: Record<Mode, { on: string; off: string }> = {
  release_manual: { on: "manual", off: "auto" },
  char_punchy: { on: "punchy", off: "smooth" },
  char_warm: { on: "warm", off: "clean" },
};

/** The compressor's release mode and its two characters. */
export function VCompModes() {
  const { t } = useTranslation("mixer");
  const { state, set } = useVCompStore();
  if (!state) return null;
  return (
    <div className="flex flex-wrap items-center gap-3" data-testid="vcomp-modes">
      {(Object.keys(CAPTIONS) as Mode[]).map((field) => (
        <Choices
          key={field}
          label=""
          value={state[field]}
          options={[
            { value: true, text: t(`effects.vcomp.${CAPTIONS[field].on}`) },
            { value: false, text: t(`effects.vcomp.${CAPTIONS[field].off}`) },
          ]}
          onChange={(value) => void set({ [field]: value })}
        />
      ))}
    </div>
  );
}
