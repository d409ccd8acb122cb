import { useTranslation } from "@/shared/i18n";
import { Choices } from "../panel/Controls";
import { useEnhancerStore } from "../store/effects";

/** The enhancer's two models. */
export function EnhancerModel() {
  const { t } = useTranslation("mixer");
  const { state, set } = useEnhancerStore();
  if (!state) return null;
  return (
    <Choices
      label={t("effects.enhancer.model")}
      value={state.model === 1 ? 1 : 0}
      options={[
        { value: 0, text: "ATMOSPHERE", title: t("effects.enhancer.atmosphereTitle") },
        { value: 1, text: "PRESENCE", title: t("effects.enhancer.presenceTitle") },
      ]}
      onChange={(model) => void set({ model })}
    />
  );
}
