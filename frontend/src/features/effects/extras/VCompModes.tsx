import { useTranslation } from "@/shared/i18n";
import { Choices } from "../panel/Controls";
import { useVCompStore } from "../store/effects";

/** The compressor's release mode and its two characters. */
export function VCompModes() {
  const { t } = useTranslation("mixer");
  const { state, set } = useVCompStore();
  if (!state) return null;
  const pair = (field: "release_manual" | "char_punchy" | "char_warm", on: string, off: string) => (
    <Choices
      label=""
      value={state[field]}
      options={[
        { value: true, text: t(`effects.vcomp.${on}`) },
        { value: false, text: t(`effects.vcomp.${off}`) },
      ]}
      onChange={(value) => void set({ [field]: value })}
    />
  );
  return (
    <div className="flex flex-wrap items-center gap-3" data-testid="vcomp-modes">
      {pair("release_manual", "manual", "auto")}
      {pair("char_punchy", "punchy", "smooth")}
      {pair("char_warm", "warm", "clean")}
    </div>
  );
}
