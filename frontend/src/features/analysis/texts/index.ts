import { nestFlatTexts, type TextSet } from "@/shared/i18n";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { fr } from "./fr";
import { id } from "./id";
import { ja } from "./ja";
import { ko } from "./ko";
import { zhTW } from "./zhTW";

// Namespace "melodex", besides the frame's names ("app:") for the core's messages shown here.
const nest = (flat: Record<string, string>) => nestFlatTexts(flat, "melodex");

/** The key analysis's texts. */
export const analysisTexts: TextSet = {
  ja: nest(ja),
  en: nest(en),
  "zh-TW": nest(zhTW),
  ko: nest(ko),
  id: nest(id),
  es: nest(es),
  de: nest(de),
  fr: nest(fr),
};
