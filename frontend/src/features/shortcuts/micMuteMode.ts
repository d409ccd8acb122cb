import { readText, writeText } from "@/shared/storage/local";

export const MIC_MUTE_MODE_KEY = "mic_mute_shortcut_mode";
export type MicMuteMode = "toggle" | "momentary" | "off";
export const MIC_MUTE_MODES: readonly MicMuteMode[] = ["toggle", "momentary", "off"];

/** Read at every key event, so a new choice holds from the next press. */
export function micMuteMode(): MicMuteMode {
  const v = readText(MIC_MUTE_MODE_KEY);
  return v === "momentary" || v === "off" ? v : "toggle";
}

export const saveMicMuteMode = (mode: MicMuteMode) => writeText(MIC_MUTE_MODE_KEY, mode);
