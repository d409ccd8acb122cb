import { googleTokenRefresh, youtubeLinkLoad, youtubeLinkSave } from "@/shared/ipc/commands";
import type { GoogleAccount } from "@/shared/ipc/records";

type SetLink = (s: { youtubeProfile?: GoogleAccount | null; youtubeLinkExpired?: boolean }) => void;

/** The silent renewal of the stored YouTube link at start: nothing stored ends it quietly. */
export async function renewYouTubeLink(set: SetLink): Promise<void> {
  try {
    const stored = await youtubeLinkLoad();
    if (!stored) return;
    const grant = await googleTokenRefresh(stored);
    set({ youtubeProfile: grant, youtubeLinkExpired: false });
    if (grant.refresh_token && grant.refresh_token !== stored)
      await youtubeLinkSave(grant.refresh_token).catch(() => {});
  } catch (error) {
    console.warn("[auth] the YouTube link could not be renewed:", error);
    set({ youtubeLinkExpired: true });
  }
}
