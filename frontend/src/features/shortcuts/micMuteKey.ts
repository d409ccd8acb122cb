import { audio } from "@/features/audio/store";
import { keyboardHeld } from "@/shared/ui/keyboardHold";
import { isTypingTarget } from "@/shared/ui/keys";
import { micMuteMode } from "./micMuteMode";

// The "M" key mutes the microphone while the window has the focus, unless the key is typed into a
// field or a dialog, menu or form is open: there it is a letter, and a singer typing a name must
// never be muted for it. In momentary mode the state
// before the press is remembered for this page, not for one pair of listeners: the root installs
// the listeners anew when the settings dialog opens or closes, and a release that follows must
// still unmute.

let mutedBeforePress: boolean | null = null;

const isM = (e: KeyboardEvent) => e.key === "m" || e.key === "M";
const withCommandModifier = (e: KeyboardEvent) => e.ctrlKey || e.altKey || e.metaKey;

export function onMicKeyDown(event: KeyboardEvent): void {
  if (!isM(event) || withCommandModifier(event) || event.repeat) return;
  if (isTypingTarget(event.target) || isTypingTarget(document.activeElement) || keyboardHeld())
    return;
  const mode = micMuteMode();
  if (mode === "off") return;
  event.preventDefault();
  if (mode === "toggle") {
    audio.setMute("vocal", !audio.vocalMuted());
    return;
  }
  mutedBeforePress = audio.vocalMuted();
  if (!mutedBeforePress) audio.setMute("vocal", true);
}

/**
 * A release with Ctrl, Alt or Meta held is not an M release: the hold goes on, and the channel
 * stays muted until a plain release.
 */
export function onMicKeyUp(event: KeyboardEvent): void {
  if (!isM(event) || withCommandModifier(event)) return;
  if (micMuteMode() !== "momentary" || mutedBeforePress === null) return;
  if (audio.vocalMuted() && !mutedBeforePress) audio.setMute("vocal", false);
  mutedBeforePress = null;
}

/** For tests: a page load starts with nothing remembered. */
export function forgetMicKeyState(): void {
  mutedBeforePress = null;
}
