import { useEffect, useState } from "react";
import { type AccountMode, auth } from "@/features/auth/store";
import { type ActiveBroadcast, detectActiveBroadcast } from "@/features/youtube";

const BROADCAST_CHECK_DELAY_MS = 1500;

/** One start-up report per page; a report that failed before sending lets the next one try. */
let reportStarted = false;

function startupReport() {
  if (reportStarted) return;
  reportStarted = true;
  import("@/features/stream/telemetry")
    .then((t) => t.sendStartupReport())
    .catch((error: unknown) => {
      reportStarted = false;
      console.info("[telemetry] startup report skipped:", error);
    });
}

/** The token the lookup would use: the YouTube link's, else the Google sign-in's. */
const liveToken = () => auth.youtubeAccount()?.access_token ?? null;

/**
 * Offers to go live when a broadcast already runs: checked 1.5 s after the token appears or
 * changes (a newer token cancels the pending check). Also sends the set-list history that an
 * earlier run left whenever the account becomes remote, and, once, the start-up report.
 */
export function useLiveAccountTasks() {
  const [broadcastOffer, setBroadcastOffer] = useState<ActiveBroadcast | null>(null);
  useEffect(() => {
    let token = liveToken();
    let timer: ReturnType<typeof setTimeout> | null = null;
    const schedule = () => {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      if (!token) return;
      timer = setTimeout(() => {
        detectActiveBroadcast()
          .then((found) => found && setBroadcastOffer(found))
          .catch((error: unknown) => console.info("[App] startup broadcast check skipped:", error));
      }, BROADCAST_CHECK_DELAY_MS);
    };
    schedule();
    let mode: AccountMode = auth.mode();
    if (mode === "remote") {
      void flushLeftHistory();
      startupReport();
    }
    const unsubscribe = auth.onChange(() => {
      const next = liveToken();
      if (next !== token) {
        token = next;
        schedule();
      }
      const now = auth.mode();
      if (now === "remote" && mode !== "remote") void flushLeftHistory();
      if (now === "remote") startupReport();
      mode = now;
    });
    return () => {
      unsubscribe();
      if (timer !== null) clearTimeout(timer);
    };
  }, []);
  return { broadcastOffer, dismissBroadcast: () => setBroadcastOffer(null) };
}

async function flushLeftHistory() {
  try {
    const log = await import("@/features/stream/lifelog");
    const count = log.pendingSetlistCount();
    if (count === 0 && log.pendingRecordCount() === 0) return;
    console.info("[lifelog] startup flush:", count, "songs");
    await log.flushSetlistHistory();
  } catch (error) {
    console.info("[lifelog] startup flush skipped:", error);
  }
}
