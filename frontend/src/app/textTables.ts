import { analysisTexts } from "@/features/analysis/texts";
import { audioTabTexts } from "@/features/audio/settings/texts";
import { mixerTexts } from "@/features/audio/texts";
import { authTexts } from "@/features/auth/texts";
import { bgmTexts } from "@/features/bgm/texts";
import { collaboTexts } from "@/features/collabo/texts";
import { onboardingTexts } from "@/features/community/onboardingTexts";
import { profileTexts } from "@/features/community/profileTexts";
import { communityTexts } from "@/features/community/texts";
import { coreStatusTexts } from "@/features/diagnostics/texts";
import { effectTexts } from "@/features/effects/texts";
import { loudnessPanelTexts } from "@/features/loudness/panelTexts";
import { notificationTexts } from "@/features/notifications/texts";
import { overlayTexts } from "@/features/overlay/texts";
import { pluginTexts } from "@/features/plugins/texts";
import { reportTexts } from "@/features/report/texts";
import { setlistTexts } from "@/features/setlist/texts";
import { shortcutTexts } from "@/features/shortcuts/texts";
import { songTexts } from "@/features/songs/texts";
import { streamMessageTexts } from "@/features/stream/messageTexts";
import { streamTexts } from "@/features/stream/texts";
import { youtubeTabTexts } from "@/features/youtube/texts";
import { composeTexts } from "@/shared/i18n";
import { backendErrorTexts } from "@/shared/i18n/backendErrorTexts";
import { commonTexts } from "@/shared/i18n/commonTexts";
import { dialogTexts } from "@/shared/ui/dialog/texts";
import { layoutTexts } from "./layout/texts";
import { settingsDialogTexts } from "./settings/texts";
import { frameTexts } from "./texts";
import { releaseNoteTexts } from "./update/releaseNoteTexts";
import { updateTexts } from "./update/texts";

/** Every text of the page, in all eight languages; a screen that lands adds its set here. */
export const TEXT_SETS = [
  bgmTexts,
  loudnessPanelTexts,
  commonTexts,
  dialogTexts,
  backendErrorTexts,
  frameTexts,
  coreStatusTexts,
  effectTexts,
  mixerTexts,
  layoutTexts,
  audioTabTexts,
  settingsDialogTexts,
  youtubeTabTexts,
  shortcutTexts,
  authTexts,
  onboardingTexts,
  setlistTexts,
  overlayTexts,
  songTexts,
  analysisTexts,
  updateTexts,
  releaseNoteTexts,
  streamTexts,
  streamMessageTexts,
  pluginTexts,
  collaboTexts,
  communityTexts,
  profileTexts,
  notificationTexts,
  reportTexts,
];

export const TEXT_TABLES = composeTexts(TEXT_SETS);
