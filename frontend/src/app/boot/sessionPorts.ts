import { audio, sessionMix } from "@/features/audio/store";
import { guestChainsDropped, isDestructiveGuestOpAllowed } from "@/features/auth/store";
import { ALL_EFFECT_STORES } from "@/features/effects/store/effects";
import { createSessionKeeper } from "@/features/session/sessionKeeper";
import { setlist } from "@/features/setlist/store";
import { useStreamSessionStore } from "@/features/stream";
import { translate } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import { invoke, isInShell } from "@/shared/ipc/invoke";
import { joinsRunningCore } from "@/shared/ipc/pageStart";

/** Each built-in effect's store reads its panel again and sends what the page keeps for it. */
const initializeEffects = () =>
  Promise.all(ALL_EFFECT_STORES.map((store) => store.getState().initialize()));

/** The session keeper, wired to the audio store, the set list and the account's trace. */
export function installSessionKeeper(): void {
  const keeper = createSessionKeeper({
    inShell: isInShell,
    invoke,
    readMix: sessionMix.read,
    applyMix: sessionMix.apply,
    sendMix: sessionMix.send,
    activeSetlist: setlist.active,
    guestWithoutTrace: isDestructiveGuestOpAllowed,
    chainsDropped: guestChainsDropped,
    afterChains: async () => {
      // The restored effects come back with their defaults or state file; each store then sends
      // what the page keeps for it.
      await initializeEffects();
      await audio.syncEffectBypass();
    },
    joinsRunningCore: () => joinsRunningCore("session"),
    joinMix: async (stored) => {
      await sessionMix.join(stored);
      await initializeEffects();
    },
    showSkipped: (plugins) =>
      sessionMix.showSkipped(
        plugins.map(({ side, slot, reason }) => ({ side, path: slot.path, reason })),
      ),
    showState: sessionMix.showState,
    showSaveFailure: (reason) =>
      useStreamSessionStore
        .getState()
        .showTransientError(
          translate("app:sessionSaveFailed", { reason: translateBackendError(reason) }),
        ),
  });
  audio.installSessionKeeper(keeper);
}
