import { CHOICES, type MixerPitchMethod } from "@/shared/ipc/defaults";
import type { AudioConfigPayload } from "@/shared/ipc/records";
import { isRecord, readJson, readText, writeJson, writeText } from "@/shared/storage/local";
import type { AudioApi } from "./records";

// The audio choices the page keeps for the next start. The core keeps none of them: they reach
// it through "start_audio" at every start and change.

export const AUDIO_PREFS_KEY = "vantor.audio_prefs";
export const PITCH_METHOD_KEY = "oke_pitch_method";
export const REHEARSAL_OUTPUT_KEY = "vantorstudio.rehearsal_output";
export const LIMITER_KEY = "vantorstudio.master_limiter";

export type ObsRoute = "vb_cable" | "ndi" | "ndi_and_vb_cable";
export type PitchMethod = "wsola" | "two_tap";
/** Each method by the number the core takes and answers. */
const PITCH_METHOD_CODES: Record<PitchMethod, MixerPitchMethod> = { two_tap: 0, wsola: 1 };
export const pitchMethodCode = (m: PitchMethod) => PITCH_METHOD_CODES[m];
const methodOfCode = (code: number) =>
  (Object.keys(PITCH_METHOD_CODES) as PitchMethod[]).find((m) => PITCH_METHOD_CODES[m] === code);
/** The method the core starts with. */
const INITIAL_PITCH_METHOD = methodOfCode(CHOICES.mixer.pitch_method.initial) ?? "wsola";
/** The method of a number the core answered; the one it starts with for any other. */
export const pitchMethodOf = (code: number): PitchMethod =>
  methodOfCode(code) ?? INITIAL_PITCH_METHOD;

export interface AudioPrefs {
  inputDevice: string | null;
  outputDevice: string | null;
  monitorDevice: string | null;
  audioApi: AudioApi;
  exclusiveInput: boolean;
  exclusiveOutput: boolean;
  obsRoute: ObsRoute;
  ndiSourceName: string;
}

const APIS: readonly AudioApi[] = ["wasapi_shared", "wasapi_exclusive", "asio"];
const ROUTES: readonly ObsRoute[] = ["vb_cable", "ndi", "ndi_and_vb_cable"];

/** The shared API is served by the sound server everywhere, so a first start never fails over. */
export const DEFAULT_PREFS: AudioPrefs = {
  inputDevice: null,
  outputDevice: null,
  monitorDevice: null,
  audioApi: "wasapi_shared",
  exclusiveInput: true,
  exclusiveOutput: false,
  obsRoute: "vb_cable",
  ndiSourceName: "",
};

const text = (v: unknown) => (typeof v === "string" && v !== "" ? v : null);
const flag = (v: unknown, fallback: boolean) => (typeof v === "boolean" ? v : fallback);
const oneOf = <T extends string>(v: unknown, all: readonly T[], fallback: T) =>
  all.includes(v as T) ? (v as T) : fallback;

/** The stored choices; each field that is missing or of the wrong kind keeps its default. */
export function loadAudioPrefs(): AudioPrefs {
  const v = readJson(AUDIO_PREFS_KEY);
  if (!isRecord(v)) return { ...DEFAULT_PREFS };
  return {
    inputDevice: text(v.inputDevice),
    outputDevice: text(v.outputDevice),
    monitorDevice: text(v.monitorDevice),
    audioApi: oneOf(v.audioApi, APIS, DEFAULT_PREFS.audioApi),
    exclusiveInput: flag(v.exclusiveInput, DEFAULT_PREFS.exclusiveInput),
    exclusiveOutput: flag(v.exclusiveOutput, DEFAULT_PREFS.exclusiveOutput),
    obsRoute: oneOf(v.obsRoute, ROUTES, DEFAULT_PREFS.obsRoute),
    ndiSourceName: typeof v.ndiSourceName === "string" ? v.ndiSourceName : "",
  };
}

export function saveAudioPrefs(prefs: AudioPrefs): void {
  writeJson(AUDIO_PREFS_KEY, prefs);
}

/** Whether nothing was chosen yet: the core's own start then already matches. */
export function isDefaultConfig(p: AudioPrefs): boolean {
  return (
    p.inputDevice === null &&
    p.outputDevice === null &&
    p.monitorDevice === null &&
    p.audioApi === "wasapi_shared" &&
    !p.exclusiveInput &&
    !p.exclusiveOutput &&
    p.obsRoute === "vb_cable"
  );
}

/** The start record in the core's field names; sample rate and buffer are left to the core. */
export function startPayload(p: AudioPrefs): AudioConfigPayload {
  return {
    ...(p.inputDevice !== null && { input_device: p.inputDevice }),
    ...(p.outputDevice !== null && { output_device: p.outputDevice }),
    ...(p.monitorDevice !== null && { monitor_device: p.monitorDevice }),
    exclusive_input: p.exclusiveInput,
    exclusive_output: p.exclusiveOutput,
    obs_route: p.obsRoute,
    ndi_source_name: p.ndiSourceName,
    audio_api: p.audioApi,
  };
}

export const loadPitchMethod = (): PitchMethod => {
  const kept = readText(PITCH_METHOD_KEY);
  return kept === "two_tap" || kept === "wsola" ? kept : INITIAL_PITCH_METHOD;
};
export const savePitchMethod = (m: PitchMethod) => writeText(PITCH_METHOD_KEY, m);

export const loadRehearsalOutput = () => readText(REHEARSAL_OUTPUT_KEY) !== "false";
export const saveRehearsalOutput = (on: boolean) => writeText(REHEARSAL_OUTPUT_KEY, String(on));

/** The master limiter's settings as the singer left them; the core starts each run with its own. */
export interface LimiterSettings {
  enabled: boolean;
  /** Linear gains. */
  ceiling: number;
  threshold: number;
}

export function loadLimiter(): LimiterSettings | null {
  const v = readJson(LIMITER_KEY);
  if (!isRecord(v)) return null;
  const { enabled, ceiling, threshold } = v;
  if (typeof enabled !== "boolean" || typeof ceiling !== "number" || typeof threshold !== "number")
    return null;
  return { enabled, ceiling, threshold };
}
export const saveLimiter = (l: LimiterSettings) => writeJson(LIMITER_KEY, l);
