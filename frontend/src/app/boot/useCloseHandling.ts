import { useCallback, useEffect, useRef } from "react";
import { audio, useAudioStore } from "@/features/audio/store";
import { auth, guestChainsDropped } from "@/features/auth/store";
import { useStreamSessionStore } from "@/features/stream";
import { messageOf, shellApi } from "@/shared/ipc/bridge";
import { closeRequestedEvent, listen } from "@/shared/shell/events";
import { destroyWindow } from "@/shared/shell/windows";

type Area = "[close]" | "[ExitConfirm]" | "[restart]";

function endStreamSession(area: Area) {
  try {
    useStreamSessionStore.getState().endSession();
  } catch (error) {
    console.warn(`${area} endSession failed:`, messageOf(error));
  }
}

async function flushSession(area: Area) {
  try {
    await useAudioStore.getState().flushSession();
  } catch (error) {
    console.warn(`${area} flushSession failed:`, messageOf(error));
  }
}

async function destroy(label: string, area: Area) {
  try {
    await destroyWindow(label);
  } catch (error) {
    console.warn(`${area} destroy failed:`, messageOf(error));
  }
}

/**
 * Ends a running stream session (so that it and its markers reach the history) and saves the
 * session snapshot, as the program is left; no failure stops the leaving.
 */
export async function saveBeforeLeaving(area: Area) {
  endStreamSession(area);
  await flushSession(area);
}

/** Saves as the program is left, then destroys the window. */
async function saveAndClose(label: string, area: Area) {
  await saveBeforeLeaving(area);
  await destroy(label, area);
}

/**
 * Boot step ten: the window's close request is held while the page listens for it. A guest is
 * asked first (`askFirst`, told whether the guest's effect chains are lost at close, as the session
 * save will decide), and so is an account holder whose last session save failed, or whose save at
 * the close fails, since the latest changes would be lost; everyone else's session is saved and the
 * window destroyed. The shell ends
 * the program when "main" is destroyed, whatever other windows are open.
 */
export function useCloseHandling(askFirst: (chainsLost: boolean) => void) {
  const label = shellApi()?.label ?? "main";
  const ask = useRef(askFirst);
  ask.current = askFirst;
  useEffect(() => {
    if (!shellApi()) {
      console.info("[ExitConfirm] window listener not available: outside the desktop shell");
      return;
    }
    return listen(closeRequestedEvent(label), () => {
      if (auth.mode() === "guest")
        void guestChainsDropped()
          .catch(() => false)
          .then((lost) => ask.current(lost));
      else if (audio.sessionUnsaved()) ask.current(false);
      else void saveOrAsk();
    });
    // The save that a change just before the close left pending is made now: when it fails, the
    // latest changes would be lost, so the singer is asked, with the stream session still running.
    async function saveOrAsk() {
      await flushSession("[close]");
      if (audio.sessionUnsaved()) return ask.current(false);
      endStreamSession("[close]");
      await destroy(label, "[close]");
    }
  }, [label]);
  return useCallback(() => saveAndClose(label, "[ExitConfirm]"), [label]);
}
