import { bgm } from "@/features/bgm/store";
import { setlist } from "@/features/setlist/store";
import { messageOf } from "@/shared/ipc/bridge";
import {
  getAudioLevels,
  getOkePitchMethod,
  getRehearsalMode,
  isInShell,
  logFrontend,
  setChannelMute,
  setOkePitchMethod,
  setRehearsalMode,
  ytBridgeState,
} from "@/shared/ipc/commands";
import { joinsRunningCore } from "@/shared/ipc/pageStart";
import { isDefaultConfig, pitchMethodCode, pitchMethodOf } from "./prefs";
import { useAudioStore } from "./store";

// The page's side of the engine's start: once a user is present, bring the core in line with the
// choices saved in the page, then keep the meters current. Each step's failure is logged and the
// next step still runs.

export const READY_TRIES = 20;
export const READY_RETRY_MS = 250;
const STANDBY_BGM_DELAY_MS = 500;
/** The bridge's player states of a video that is still the song's: not stopped, not ended. */
const VIDEO_STATES = new Set(["playing", "paused", "buffering"]);

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** Up to 20 tries, 250 ms apart: any answer means the core serves commands. */
async function waitForCore(live: () => boolean): Promise<boolean> {
  for (let attempt = 0; attempt < READY_TRIES && live(); attempt++) {
    try {
      await getAudioLevels();
      return true;
    } catch {
      await sleep(READY_RETRY_MS);
    }
  }
  if (live()) console.warn("[Audio] Backend did not become ready in time");
  return false;
}

export interface StartupOptions {
  /** Turns false when a newer user's run has replaced this one. */
  live?: () => boolean;
  /** Settles when the page's own set list is in its final state (the guest reset). */
  setlistReady?: Promise<unknown>;
}

export async function runAudioStartup({
  live = () => true,
  setlistReady,
}: StartupOptions = {}): Promise<void> {
  const store = useAudioStore.getState;
  if (isInShell()) {
    // A page that joins shows what runs first; the lists of devices are for the settings.
    const devices = store().refreshDevices();
    const ready = await waitForCore(live);
    if (!live()) return;
    const joining = ready && (await joinsRunningCore("engine"));
    if (!joining) await devices;
    if (joining) {
      await joinRunningEngine();
    } else if (ready) {
      useAudioStore.setState({ isRunning: true });
      store().startLevelPolling();
      await reapplySavedConfig();
      await setOkePitchMethod(pitchMethodCode(store().pitchMethod)).catch((e: unknown) =>
        console.warn("[Audio] initial pitch method apply failed:", messageOf(e)),
      );
      await store().restoreLimiter();
      try {
        await setRehearsalMode(false, true);
        await setChannelMute("master", false);
        console.info("[Audio] Forced output_mute=false and master_mute=false on startup");
      } catch (error) {
        console.warn("[Audio] Defensive mute reset failed:", messageOf(error));
      }
      const rehearsal = store().isRehearsal;
      await store().setRehearsal(rehearsal);
      console.info(`[Audio] Frontend synced (isRehearsal=${rehearsal})`);
    } else {
      useAudioStore.setState({ isRunning: false });
    }
  } else {
    // In a plain browser the meters move on synthetic values.
    useAudioStore.setState({ isRunning: true });
    store().startLevelPolling();
  }
  const joined = await joinsRunningCore("engine");
  if (!joined) setTimeout(() => void bgm.restoreStandbyBgm().catch(() => {}), STANDBY_BGM_DELAY_MS);
  // The guest reset empties the page's list; "instant" is loaded over it, never under it. A page
  // that joins takes the list that the core and the overlay show, position and marks included.
  await setlistReady?.catch(() => {});
  if (live())
    await (joined ? setlist.joinActive() : setlist.loadSetlist("instant")).catch(() => {});
}

/**
 * A page that starts while an earlier page's engine runs (a reload, or its web process ended)
 * reads what runs and sends nothing: no re-open, no key or mute reset, no standby track.
 */
async function joinRunningEngine(): Promise<void> {
  const store = useAudioStore.getState;
  // All at once: while the page draws itself for the first time, each answer waits for the
  // drawing to end, so reads one after another would each cost a whole drawing.
  const [, method, rehearsal, player, video] = await Promise.all([
    store().refreshEffectiveConfig(),
    getOkePitchMethod().catch(() => null),
    getRehearsalMode().catch(() => null),
    bgm.joinPlayer(),
    ytBridgeState().catch(() => null),
  ]);
  if (method !== null) useAudioStore.setState({ pitchMethod: pitchMethodOf(method) });
  if (rehearsal !== null) useAudioStore.setState({ isRehearsal: rehearsal });
  let song = "none";
  // A track other than the standby music is the song that the earlier page played; else a video
  // that the bridge still hears plays in the window that page opened for its song.
  if (player && player.state !== "Stopped" && player.track_name !== bgm.standbyName()) {
    store().joinSong(player.position_sec);
    song = `${player.track_name} at ${player.position_sec.toFixed(1)} s`;
  } else if (
    video &&
    VIDEO_STATES.has(video.state) &&
    (await store().joinVideoSong(video.current_time))
  ) {
    song = `video at ${video.current_time.toFixed(1)} s`;
  }
  // In the program's log too: a page that came back in the middle of a show is worth finding there.
  const joined = `[Audio] Joined the running engine (running=${store().isRunning}, song=${song})`;
  console.info(joined);
  await logFrontend("info", joined).catch(() => {});
}

async function reapplySavedConfig(): Promise<void> {
  const s = useAudioStore.getState();
  if (isDefaultConfig(s)) return;
  await s.startEngine();
  const after = useAudioStore.getState();
  if (after.error === null) {
    console.info(
      `[Audio] Pipeline re-opened with saved config: api=${after.audioApi} out=${after.outputDevice} obs=${after.obsRoute}`,
    );
  } else {
    console.warn("[Audio] Saved-config re-apply failed:", after.error);
  }
}
