import { useTranslation } from "@/shared/i18n";
import { CHOICES, type EnhancerModel as Model } from "@/shared/ipc/defaults";
import { choiceOr } from "@/shared/ipc/fields";
import { Choices } from "../panel/Controls";
import { useEnhancerStore } from "../store/effects";

/** The enhancer's two models. */
export function EnhancerModel() {
  const { t } = useTranslation("mixer");
  const { state, set } = useEnhancerStore();
  if (!state) return null;
  const model = CHOICES.enhancer.model;
  const captions: Record<Model, { text: string; title: string }> = {
    0: { text: "ATMOSPHERE", title: t("effects.enhancer.atmosphereTitle") },
    1: { text: "PRESENCE", title: t("effects.enhancer.presenceTitle") },
  };
  return (
    <Choices
      label={t("effects.enhancer.model")}
      value={choiceOr(state.model, model)}
      options={model.values.map((value) => ({ value, ...captions[value] }))}
      onChange={(model) => void set({ model })}
    />
  );
}
