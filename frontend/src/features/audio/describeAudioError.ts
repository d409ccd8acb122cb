import type { TFunction } from "i18next";

// The engine's message as the status bar words it. The order matters: a message that names
// "exclusive" is a device in use, even when it also names ASIO.
const RULES: readonly [RegExp, string][] = [
  [/no pulseaudio or pipewire sound server answers/, "soundServerDown"],
  [/no longer available|device.*not available|disconnected|not connected/, "deviceDisconnected"],
  [/in use|exclusive|access is denied|being used/, "deviceInUse"],
  [/not.*supported|unsupported|invalid.*(rate|format|buffer)/, "deviceUnsupported"],
  [/\basio\b/, "asioError"],
];

export function describeAudioError(t: TFunction, message: string): string {
  const lower = message.toLowerCase();
  const key = RULES.find(([pattern]) => pattern.test(lower))?.[1] ?? "audioError";
  return t(`mixer:dashboard.${key}`, { msg: message });
}
