import { googleTokenRefresh, youtubeLinkLoad, youtubeLinkSave } from "@/shared/ipc/commands";
import type { GoogleAccount } from "@/shared/ipc/records";

type SetLink = (s: { youtubeProfile?: GoogleAccount | null; youtubeLinkExpired?: boolean }) => void;

// A renewal that ends after a sign-out, an unlink or a new link belongs to a link that is gone:
// its grant is not shown and its rotated token not sealed again.
let generation = 0;
export function supersedeYouTubeRenewals(): void {
  generation++;
}

/** The silent renewal of the stored YouTube link: nothing stored ends it quietly. */
export async function renewYouTubeLink(set: SetLink): Promise<void> {
  const started = generation;
  try {
    const stored = await youtubeLinkLoad();
    if (!stored) return;
    const grant = await googleTokenRefresh(stored);
    if (generation !== started) return;
    set({ youtubeProfile: grant, youtubeLinkExpired: false });
    if (grant.refresh_token && grant.refresh_token !== stored)
      await youtubeLinkSave(grant.refresh_token).catch(() => {});
  } catch (error) {
    console.warn("[auth] the YouTube link could not be renewed:", error);
    if (generation === started) set({ youtubeLinkExpired: true });
  }
}
