import type { BgmControl } from "@/features/bgm/store";
import { bgmSetVolume, bgmStop, setBgmRouteToOke } from "@/shared/ipc/commands";

const FADE_MS = 800;
const FADE_STEP_MS = 30;

/**
 * When a song's video starts to play, the standby music fades out over 800 ms, stops, gets its
 * volume back for the next time, and the player's route returns to the karaoke bus.
 */
export async function fadeOutBgmForVideo(bgm: BgmControl): Promise<void> {
  const start = bgm.volume() / 100;
  const steps = Math.ceil(FADE_MS / FADE_STEP_MS);
  for (let i = 1; i <= steps; i++) {
    await bgmSetVolume(start * (1 - i / steps)).catch(() => {});
    await new Promise((r) => setTimeout(r, FADE_STEP_MS));
  }
  bgm.stopPolling();
  bgm.markStopped();
  await bgmStop().catch(() => {});
  await bgmSetVolume(start).catch(() => {});
  await setBgmRouteToOke(true).catch(() => {});
}
