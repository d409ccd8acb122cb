import { appearanceTexts } from "@/features/appearance/texts";
import { coreStatusTexts } from "@/features/diagnostics/texts";
import { effectTexts } from "@/features/effects/texts";
import { languageTexts } from "@/features/language/texts";
import { overlayTexts } from "@/features/overlay/texts";
import { setlistTexts } from "@/features/setlist/texts";
import { songTexts } from "@/features/songs/texts";
import { composeTexts } from "@/shared/i18n";
import { commonTexts } from "@/shared/i18n/commonTexts";
import { dialogTexts } from "@/shared/ui/dialog/texts";
import { frameTexts } from "./texts";

/** Every text of the page, in all eight languages; a screen that lands adds its set here. */
export const TEXT_SETS = [
  commonTexts,
  dialogTexts,
  frameTexts,
  coreStatusTexts,
  appearanceTexts,
  languageTexts,
  effectTexts,
  setlistTexts,
  overlayTexts,
  songTexts,
];

export const TEXT_TABLES = composeTexts(TEXT_SETS);
