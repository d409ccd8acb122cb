import { isInShell } from "@/shared/ipc/invoke";
import { appVersion } from "@/shared/shell/app";
import { shellCall } from "@/shared/shell/call";
import { listen } from "@/shared/shell/events";
import { saveBeforeLeaving } from "../boot/useCloseHandling";

/** Where the update panel is: asking, nothing newer, offered, downloading, installed, failed. */
export type UpdateState = "checking" | "idle" | "available" | "downloading" | "ready" | "error";

/** A newer release offered by the update source. */
export interface UpdateInfo {
  version: string;
  currentVersion: string;
  notes: string;
  date: string;
}

export type UpdateProgressEvent =
  | { event: "Started"; contentLength?: number }
  | { event: "Progress"; chunkLength: number }
  | { event: "Finished" };

/** The event through which the core reports a download. */
export const UPDATE_PROGRESS_EVENT = "updater:progress";

interface CheckAnswer {
  version: string;
  currentVersion?: string;
  notes?: string;
  date?: string;
}

/** The newer release, or null: outside the shell, and when the published one is not newer. */
export async function checkForUpdate(): Promise<UpdateInfo | null> {
  if (!isInShell()) return null;
  const answer = await shellCall<CheckAnswer | null>("updater", "check");
  if (!answer) return null;
  const currentVersion = await appVersion().catch(() => answer.currentVersion ?? "");
  return {
    version: answer.version,
    currentVersion,
    notes: answer.notes ?? "",
    date: answer.date ?? "",
  };
}

/**
 * Downloads, verifies and installs the offered release, reporting progress, then restarts the
 * program. Rejects with the updater's message; the program's file is then unchanged.
 */
export async function installUpdate(
  _info: UpdateInfo,
  onProgress: (event: UpdateProgressEvent) => void,
): Promise<void> {
  const unlisten = listen<UpdateProgressEvent>(UPDATE_PROGRESS_EVENT, onProgress);
  try {
    await shellCall("updater", "download_and_install");
  } finally {
    unlisten();
  }
  await restartApp();
}

/** Restarts the program into the installed release, having saved as a close does. */
export async function restartApp(): Promise<void> {
  await saveBeforeLeaving("[restart]");
  return shellCall("process", "restart");
}

export interface Progress {
  downloaded: number;
  contentLength: number;
}

/** The progress after one event of the download. */
export function advance(progress: Progress, event: UpdateProgressEvent): Progress {
  switch (event.event) {
    case "Started":
      return { downloaded: 0, contentLength: event.contentLength ?? 0 };
    case "Progress":
      return { ...progress, downloaded: progress.downloaded + event.chunkLength };
    case "Finished":
      return { ...progress, downloaded: progress.contentLength };
  }
}

/** Whole per cent of the announced length, 0 while none was announced. */
export function percentOf({ downloaded, contentLength }: Progress): number {
  return contentLength > 0 ? Math.min(100, Math.round((downloaded / contentLength) * 100)) : 0;
}

export const megabytes = (bytes: number) => (bytes / 1024 / 1024).toFixed(1);
