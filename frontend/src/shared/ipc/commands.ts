// Written by vantor-commands-ts from the core's command declaration (app/commands/table.hpp).
// Do not edit: change the declaration and run
//     build/release/bin/vantor-commands-ts --write frontend/src/shared/ipc
// Each wrapper sends its command's camelCase keys and returns the core's promise unchanged. The
// command names, enumerations and records come from ./records, and pass on from here.

import { invoke } from "./invoke";
import type {
  AddEntryPayload,
  AddSongPayload,
  AppState,
  AudioApi,
  AudioApiInfo,
  AudioConfigPayload,
  AudioDeviceInfo,
  AudioDiagnostics,
  AudioLevels,
  BgmState,
  CaptureStatus,
  ChainSlotInfo,
  Channel,
  ChannelVolumes,
  CollaboState,
  CreateProfilePayload,
  DeviceConfig,
  DeviceList,
  DiscordAccount,
  EffectiveAudioConfig,
  EnhancerState,
  FriendRelation,
  GateConfig,
  GateStatus,
  GoogleAccount,
  LimiterState,
  LinkXAccountPayload,
  LinkYouTubePayload,
  LocalSongDetail,
  LoudnessReadings,
  MelodexFilterPayload,
  MelodexStats,
  MetersSnapshot,
  NdiRuntimeStatus,
  OkeNormalizerState,
  OnlineSettings,
  OverlayServerStatus,
  OverlayTheme,
  PitchTuneState,
  QuinceGatePreset,
  QuinceGatePresetData,
  QuinceGateState,
  SendFriendRequestPayload,
  SessionSnapshot,
  SessionSnapshotPayload,
  Setlist,
  SetlistSummary,
  ShortcutBinding,
  SongEntry,
  SystemInfo,
  TesselEqPreset,
  TesselEqPresetData,
  TesselEqState,
  TonalisAnalysis,
  UpdateProfilePayload,
  UpdateSongPayload,
  UserProfile,
  VCompState,
  VelourVerbState,
  VocalLevelerState,
  VstPluginInfo,
  YtPlayerState,
} from "./records";

export { isInShell } from "./invoke";
export * from "./records";

/** Scale presets of pitch correction: the index is the `scale` value. */
export const PITCH_TUNE_SCALE_NAMES = [
  "Chromatic",
  "Major",
  "Natural Minor",
  "Harmonic Minor",
  "Melodic Minor",
  "Major Pentatonic",
  "Minor Pentatonic",
  "Blues",
  "Dorian",
  "Phrygian",
  "Lydian",
  "Mixolydian",
  "Locrian",
] as const;

/** The `scale` value of a mask chosen note by note. */
export const PITCH_TUNE_SCALE_CUSTOM = 255;

const SCALE_MASKS = [4095, 2741, 1453, 2477, 2733, 661, 1193, 1257, 1709, 1451, 2773, 1717, 1387];

/** The allowed pitch classes (bit n = pitch class n, C = 0) of a preset scale on `key`. */
export function pitchTuneAbsoluteScaleMask(scale: number, key: number): number {
  const mask = SCALE_MASKS[scale] ?? 4095;
  const shift = ((key % 12) + 12) % 12;
  return ((mask << shift) | (mask >> (12 - shift))) & 4095;
}

/** Gain in dB for a linear gain; minus infinity for 0 or less. */
export function linearToDb(gain: number): number {
  return gain <= 0 ? Number.NEGATIVE_INFINITY : 20 * Math.log10(gain);
}

/** Linear gain for a gain in dB. */
export function dbToLinear(db: number): number {
  return 10 ** (db / 20);
}

export function logFrontend(level: string, msg: string): Promise<void> {
  return invoke<void>("log_frontend", { level, msg });
}

export function openExternalUrl(url: string): Promise<void> {
  return invoke<void>("open_external_url", { url });
}

export function saveReportImage(path: string, mime: string, base64: string): Promise<void> {
  return invoke<void>("save_report_image", { path, mime, base64 });
}

export function collectSystemInfo(): Promise<SystemInfo> {
  return invoke<SystemInfo>("collect_system_info");
}

export function getAppState(): Promise<AppState> {
  return invoke<AppState>("get_app_state");
}

export function pageStart(step: string): Promise<boolean> {
  return invoke<boolean>("page_start", { step });
}

export function getShortcutBindings(): Promise<ShortcutBinding[]> {
  return invoke<ShortcutBinding[]>("get_shortcut_bindings");
}

export function saveShortcutBindings(bindings: ShortcutBinding[]): Promise<void> {
  return invoke<void>("save_shortcut_bindings", { bindings });
}

export function storedFilesSetAside(): Promise<string[]> {
  return invoke<string[]>("stored_files_set_aside");
}

export function logFileProblem(): Promise<string | null> {
  return invoke<string | null>("log_file_problem");
}

export function listAudioApis(): Promise<AudioApiInfo[]> {
  return invoke<AudioApiInfo[]>("list_audio_apis");
}

export function getAudioDevices(): Promise<AudioDeviceInfo[]> {
  return invoke<AudioDeviceInfo[]>("get_audio_devices");
}

export function getAudioDevicesForApi(api: AudioApi): Promise<DeviceList> {
  return invoke<DeviceList>("get_audio_devices_for_api", { api });
}

export function getDeviceDefaultConfig(
  deviceName: string,
  isInput: boolean,
): Promise<DeviceConfig> {
  return invoke<DeviceConfig>("get_device_default_config", { deviceName, isInput });
}

export function getDeviceActualLatencyMs(
  deviceName: string,
  isInput: boolean,
  api: AudioApi,
): Promise<number | null> {
  return invoke<number | null>("get_device_actual_latency_ms", { deviceName, isInput, api });
}

export function getEffectiveAudioConfig(): Promise<EffectiveAudioConfig> {
  return invoke<EffectiveAudioConfig>("get_effective_audio_config");
}

export function getAudioSessionStats(): Promise<AudioDiagnostics> {
  return invoke<AudioDiagnostics>("get_audio_session_stats");
}

export function resetAudioSessionStats(): Promise<void> {
  return invoke<void>("reset_audio_session_stats");
}

export function checkNdiRuntime(): Promise<NdiRuntimeStatus> {
  return invoke<NdiRuntimeStatus>("check_ndi_runtime");
}

export function deviceHasVendorPanel(deviceName: string): Promise<boolean> {
  return invoke<boolean>("device_has_vendor_panel", { deviceName });
}

export function openDeviceProperties(deviceName: string, isInput: boolean): Promise<void> {
  return invoke<void>("open_device_properties", { deviceName, isInput });
}

export function openSoundControlPanel(tab?: string | null): Promise<void> {
  return invoke<void>("open_sound_control_panel", { tab: tab ?? null });
}

export function ytBridgeStart(): Promise<number> {
  return invoke<number>("yt_bridge_start");
}

export function ytBridgeStop(): Promise<void> {
  return invoke<void>("yt_bridge_stop");
}

export function ytBridgePort(): Promise<number> {
  return invoke<number>("yt_bridge_port");
}

export function ytBridgeState(): Promise<YtPlayerState> {
  return invoke<YtPlayerState>("yt_bridge_state");
}

export function ytWebviewEval(js: string): Promise<void> {
  return invoke<void>("yt_webview_eval", { js });
}

export function startAudio(config?: AudioConfigPayload | null): Promise<string> {
  return invoke<string>("start_audio", { config: config ?? null });
}

export function stopAudio(): Promise<string> {
  return invoke<string>("stop_audio");
}

export function pollAll(): Promise<MetersSnapshot> {
  return invoke<MetersSnapshot>("poll_all");
}

export function getAudioLevels(): Promise<AudioLevels> {
  return invoke<AudioLevels>("get_audio_levels");
}

export function getLoudness(): Promise<LoudnessReadings> {
  return invoke<LoudnessReadings>("get_loudness");
}

export function setChannelVolume(channel: Channel, volume: number): Promise<void> {
  return invoke<void>("set_channel_volume", { channel, volume });
}

export function getChannelVolumes(): Promise<ChannelVolumes> {
  return invoke<ChannelVolumes>("get_channel_volumes");
}

export function setChannelMute(channel: Channel, muted: boolean): Promise<void> {
  return invoke<void>("set_channel_mute", { channel, muted });
}

export function getGateStatus(): Promise<GateStatus> {
  return invoke<GateStatus>("get_gate_status");
}

export function setGateConfig(config: GateConfig): Promise<void> {
  return invoke<void>("set_gate_config", { config });
}

export function toggleGateLock(): Promise<void> {
  return invoke<void>("toggle_gate_lock");
}

export function getRehearsalMode(): Promise<boolean> {
  return invoke<boolean>("get_rehearsal_mode");
}

export function setRehearsalMode(enabled: boolean, outputInRehearsal: boolean): Promise<void> {
  return invoke<void>("set_rehearsal_mode", { enabled, outputInRehearsal });
}

export function getMonitorVocal(): Promise<boolean> {
  return invoke<boolean>("get_monitor_vocal");
}

export function setMonitorVocal(enabled: boolean): Promise<void> {
  return invoke<void>("set_monitor_vocal", { enabled });
}

export function setSendActive(active: boolean): Promise<void> {
  return invoke<void>("set_send_active", { active });
}

export function fxSendGetLevel(): Promise<number> {
  return invoke<number>("fx_send_get_level");
}

export function fxSendSetLevel(level: number): Promise<void> {
  return invoke<void>("fx_send_set_level", { level });
}

export function fxSend2GetLevel(): Promise<number> {
  return invoke<number>("fx_send2_get_level");
}

export function fxSend2SetLevel(level: number): Promise<void> {
  return invoke<void>("fx_send2_set_level", { level });
}

export function fxSend1IsPreInsert(): Promise<boolean> {
  return invoke<boolean>("fx_send1_is_pre_insert");
}

export function fxSend1SetPreInsert(pre: boolean): Promise<void> {
  return invoke<void>("fx_send1_set_pre_insert", { pre });
}

export function fxSend2IsPreInsert(): Promise<boolean> {
  return invoke<boolean>("fx_send2_is_pre_insert");
}

export function fxSend2SetPreInsert(pre: boolean): Promise<void> {
  return invoke<void>("fx_send2_set_pre_insert", { pre });
}

export function setBgmRouteToOke(oke: boolean): Promise<void> {
  return invoke<void>("set_bgm_route_to_oke", { oke });
}

export function getOkePitchSemitones(): Promise<number> {
  return invoke<number>("get_oke_pitch_semitones");
}

export function setOkePitchSemitones(semitones: number): Promise<void> {
  return invoke<void>("set_oke_pitch_semitones", { semitones });
}

export function getOkePitchMethod(): Promise<number> {
  return invoke<number>("get_oke_pitch_method");
}

export function setOkePitchMethod(method: number): Promise<void> {
  return invoke<void>("set_oke_pitch_method", { method });
}

export function masterLimiterGetState(): Promise<LimiterState> {
  return invoke<LimiterState>("master_limiter_get_state");
}

export function masterLimiterSetEnabled(enabled: boolean): Promise<void> {
  return invoke<void>("master_limiter_set_enabled", { enabled });
}

export function masterLimiterSetCeiling(ceiling: number): Promise<void> {
  return invoke<void>("master_limiter_set_ceiling", { ceiling });
}

export function masterLimiterSetThreshold(threshold: number): Promise<void> {
  return invoke<void>("master_limiter_set_threshold", { threshold });
}

export type BgmLoadOptions = {
  loop_in?: number | null;
  loop_out?: number | null;
  bpm?: number | null;
  volume?: number | null;
};

export function bgmLoad(filePath: string, options?: BgmLoadOptions): Promise<void> {
  return invoke<void>("bgm_load", {
    filePath,
    loopIn: options?.loop_in ?? null,
    loopOut: options?.loop_out ?? null,
    bpm: options?.bpm ?? null,
    volume: options?.volume ?? null,
  });
}

export function bgmPlay(): Promise<void> {
  return invoke<void>("bgm_play");
}

export function bgmPause(): Promise<void> {
  return invoke<void>("bgm_pause");
}

export function bgmStop(): Promise<void> {
  return invoke<void>("bgm_stop");
}

export function bgmSeek(positionSec: number): Promise<void> {
  return invoke<void>("bgm_seek", { positionSec });
}

export function bgmSeekRatio(ratio: number): Promise<void> {
  return invoke<void>("bgm_seek_ratio", { ratio });
}

export function bgmSetLoop(enabled: boolean): Promise<void> {
  return invoke<void>("bgm_set_loop", { enabled });
}

export function bgmSetVolume(volume: number): Promise<void> {
  return invoke<void>("bgm_set_volume", { volume });
}

export function bgmGetStatus(): Promise<BgmState> {
  return invoke<BgmState>("bgm_status");
}

export function listAudioFilesInFolder(currentPath: string): Promise<string[]> {
  return invoke<string[]>("list_audio_files_in_folder", { currentPath });
}

export function collaboFindBridges(): Promise<VstPluginInfo[]> {
  return invoke<VstPluginInfo[]>("collabo_find_bridges");
}

export function collaboLoadBridge(path: string): Promise<CollaboState> {
  return invoke<CollaboState>("collabo_load_bridge", { path });
}

export function collaboUnload(): Promise<void> {
  return invoke<void>("collabo_unload");
}

export function collaboGetState(): Promise<CollaboState> {
  return invoke<CollaboState>("collabo_get_state");
}

export function collaboSetEnabled(on: boolean): Promise<void> {
  return invoke<void>("collabo_set_enabled", { on });
}

export function collaboSetMember(
  idx: number,
  gain?: number | null,
  mute?: boolean | null,
): Promise<void> {
  return invoke<void>("collabo_set_member", { idx, gain: gain ?? null, mute: mute ?? null });
}

export function collaboSetSend(vocal?: number | null, oke?: number | null): Promise<void> {
  return invoke<void>("collabo_set_send", { vocal: vocal ?? null, oke: oke ?? null });
}

export function collaboLaunchSyncroom(): Promise<void> {
  return invoke<void>("collabo_launch_syncroom");
}

export function vcompAddToChain(): Promise<void> {
  return invoke<void>("vcomp_add_to_chain");
}

export function vcompRemoveFromChain(): Promise<void> {
  return invoke<void>("vcomp_remove_from_chain");
}

export function vcompInChain(): Promise<boolean> {
  return invoke<boolean>("vcomp_in_chain");
}

export function vcompGetState(): Promise<VCompState | null> {
  return invoke<VCompState | null>("vcomp_get_state");
}

export type VcompSetParamsFields = {
  threshold_db?: number | null;
  ratio?: number | null;
  attack_ms?: number | null;
  release_ms?: number | null;
  output_gain_db?: number | null;
  bypass?: boolean | null;
  release_manual?: boolean | null;
  char_punchy?: boolean | null;
  char_warm?: boolean | null;
};

export function vcompSetParams(params: VcompSetParamsFields): Promise<void> {
  return invoke<void>("vcomp_set_params", {
    thresholdDb: params.threshold_db ?? null,
    ratio: params.ratio ?? null,
    attackMs: params.attack_ms ?? null,
    releaseMs: params.release_ms ?? null,
    outputGainDb: params.output_gain_db ?? null,
    bypass: params.bypass ?? null,
    releaseManual: params.release_manual ?? null,
    charPunchy: params.char_punchy ?? null,
    charWarm: params.char_warm ?? null,
  });
}

export function tesselEqAddToChain(): Promise<void> {
  return invoke<void>("tessel_eq_add_to_chain");
}

export function tesselEqRemoveFromChain(): Promise<void> {
  return invoke<void>("tessel_eq_remove_from_chain");
}

export function tesselEqInChain(): Promise<boolean> {
  return invoke<boolean>("tessel_eq_in_chain");
}

export function tesselEqGetState(): Promise<TesselEqState | null> {
  return invoke<TesselEqState | null>("tessel_eq_get_state");
}

export type TesselEqSetBandFields = {
  band_index: number;
  freq?: number | null;
  gain_db?: number | null;
  q?: number | null;
  filter_type?: string | null;
  enabled?: boolean | null;
};

export function tesselEqSetBand(params: TesselEqSetBandFields): Promise<void> {
  return invoke<void>("tessel_eq_set_band", {
    bandIndex: params.band_index,
    freq: params.freq ?? null,
    gainDb: params.gain_db ?? null,
    q: params.q ?? null,
    filterType: params.filter_type ?? null,
    enabled: params.enabled ?? null,
  });
}

export type TesselEqSetGlobalFields = {
  bypass?: boolean | null;
  output_gain_db?: number | null;
  auto_gain?: boolean | null;
};

export function tesselEqSetGlobal(params: TesselEqSetGlobalFields): Promise<void> {
  return invoke<void>("tessel_eq_set_global", {
    bypass: params.bypass ?? null,
    outputGainDb: params.output_gain_db ?? null,
    autoGain: params.auto_gain ?? null,
  });
}

export function tesselEqSaveState(): Promise<void> {
  return invoke<void>("tessel_eq_save_state");
}

export function tesselEqListPresets(): Promise<TesselEqPreset[]> {
  return invoke<TesselEqPreset[]>("tessel_eq_list_presets");
}

export function tesselEqLoadPreset(name: string): Promise<TesselEqPresetData> {
  return invoke<TesselEqPresetData>("tessel_eq_load_preset", { name });
}

export function tesselEqSavePreset(name: string): Promise<void> {
  return invoke<void>("tessel_eq_save_preset", { name });
}

export function tesselEqDeletePreset(name: string): Promise<boolean> {
  return invoke<boolean>("tessel_eq_delete_preset", { name });
}

export function quinceGateAddToChain(): Promise<void> {
  return invoke<void>("quince_gate_add_to_chain");
}

export function quinceGateRemoveFromChain(): Promise<void> {
  return invoke<void>("quince_gate_remove_from_chain");
}

export function quinceGateInChain(): Promise<boolean> {
  return invoke<boolean>("quince_gate_in_chain");
}

export function quinceGateGetState(): Promise<QuinceGateState | null> {
  return invoke<QuinceGateState | null>("quince_gate_get_state");
}

export type QuinceGateSetParamsFields = {
  bypass?: boolean | null;
  master_threshold_db?: number | null;
  reduction_db?: number | null;
  attack_ms?: number | null;
  release_ms?: number | null;
  sensitivity?: number | null;
  noise_mode?: string | null;
  optimize_mode?: string | null;
};

export function quinceGateSetParams(params: QuinceGateSetParamsFields): Promise<void> {
  return invoke<void>("quince_gate_set_params", {
    bypass: params.bypass ?? null,
    masterThresholdDb: params.master_threshold_db ?? null,
    reductionDb: params.reduction_db ?? null,
    attackMs: params.attack_ms ?? null,
    releaseMs: params.release_ms ?? null,
    sensitivity: params.sensitivity ?? null,
    noiseMode: params.noise_mode ?? null,
    optimizeMode: params.optimize_mode ?? null,
  });
}

export function quinceGateStartLearn(): Promise<void> {
  return invoke<void>("quince_gate_start_learn");
}

export function quinceGateClearProfile(): Promise<void> {
  return invoke<void>("quince_gate_clear_profile");
}

export function quinceGateSaveState(): Promise<void> {
  return invoke<void>("quince_gate_save_state");
}

export function quinceGateListPresets(): Promise<QuinceGatePreset[]> {
  return invoke<QuinceGatePreset[]>("quince_gate_list_presets");
}

export function quinceGateLoadPreset(name: string): Promise<QuinceGatePresetData> {
  return invoke<QuinceGatePresetData>("quince_gate_load_preset", { name });
}

export function quinceGateSavePreset(name: string): Promise<void> {
  return invoke<void>("quince_gate_save_preset", { name });
}

export function quinceGateDeletePreset(name: string): Promise<boolean> {
  return invoke<boolean>("quince_gate_delete_preset", { name });
}

export function velourVerbAddToSend(): Promise<void> {
  return invoke<void>("velour_verb_add_to_send");
}

export function velourVerbRemoveFromSend(): Promise<void> {
  return invoke<void>("velour_verb_remove_from_send");
}

export function velourVerbInSend(): Promise<boolean> {
  return invoke<boolean>("velour_verb_in_send");
}

export function velourVerbGetState(): Promise<VelourVerbState | null> {
  return invoke<VelourVerbState | null>("velour_verb_get_state");
}

export type VelourVerbSetParamsFields = {
  mode?: string | null;
  color?: string | null;
  pre_delay_ms?: number | null;
  size?: number | null;
  decay?: number | null;
  bass_freq?: number | null;
  bass_mult?: number | null;
  high_freq?: number | null;
  high_mult?: number | null;
  mod_depth?: number | null;
  mod_rate?: number | null;
  diffusion?: number | null;
  attack?: number | null;
  mix?: number | null;
  bypass?: boolean | null;
};

export function velourVerbSetParams(params: VelourVerbSetParamsFields): Promise<void> {
  return invoke<void>("velour_verb_set_params", {
    mode: params.mode ?? null,
    color: params.color ?? null,
    preDelayMs: params.pre_delay_ms ?? null,
    size: params.size ?? null,
    decay: params.decay ?? null,
    bassFreq: params.bass_freq ?? null,
    bassMult: params.bass_mult ?? null,
    highFreq: params.high_freq ?? null,
    highMult: params.high_mult ?? null,
    modDepth: params.mod_depth ?? null,
    modRate: params.mod_rate ?? null,
    diffusion: params.diffusion ?? null,
    attack: params.attack ?? null,
    mix: params.mix ?? null,
    bypass: params.bypass ?? null,
  });
}

export function enhancerAddToChain(): Promise<void> {
  return invoke<void>("enhancer_add_to_chain");
}

export function enhancerRemoveFromChain(): Promise<void> {
  return invoke<void>("enhancer_remove_from_chain");
}

export function enhancerInChain(): Promise<boolean> {
  return invoke<boolean>("enhancer_in_chain");
}

export function enhancerGetState(): Promise<EnhancerState | null> {
  return invoke<EnhancerState | null>("enhancer_get_state");
}

export type EnhancerSetParamsFields = {
  bypass?: boolean | null;
  model?: number | null;
  dry?: number | null;
  wet?: number | null;
  compression?: number | null;
  output_gain_db?: number | null;
};

export function enhancerSetParams(params: EnhancerSetParamsFields): Promise<void> {
  return invoke<void>("enhancer_set_params", {
    bypass: params.bypass ?? null,
    model: params.model ?? null,
    dry: params.dry ?? null,
    wet: params.wet ?? null,
    compression: params.compression ?? null,
    outputGainDb: params.output_gain_db ?? null,
  });
}

export function pitchTuneAddToChain(): Promise<void> {
  return invoke<void>("pitch_tune_add_to_chain");
}

export function pitchTuneRemoveFromChain(): Promise<void> {
  return invoke<void>("pitch_tune_remove_from_chain");
}

export function pitchTuneInChain(): Promise<boolean> {
  return invoke<boolean>("pitch_tune_in_chain");
}

export function pitchTuneGetState(): Promise<PitchTuneState | null> {
  return invoke<PitchTuneState | null>("pitch_tune_get_state");
}

export type PitchTuneSetParamsFields = {
  bypass?: boolean | null;
  key?: number | null;
  scale?: number | null;
  scale_mask?: number | null;
  retune_ms?: number | null;
  humanize?: number | null;
  mix?: number | null;
  engine?: number | null;
};

export function pitchTuneSetParams(params: PitchTuneSetParamsFields): Promise<void> {
  return invoke<void>("pitch_tune_set_params", {
    bypass: params.bypass ?? null,
    key: params.key ?? null,
    scale: params.scale ?? null,
    scaleMask: params.scale_mask ?? null,
    retuneMs: params.retune_ms ?? null,
    humanize: params.humanize ?? null,
    mix: params.mix ?? null,
    engine: params.engine ?? null,
  });
}

export function okeNormGetState(): Promise<OkeNormalizerState> {
  return invoke<OkeNormalizerState>("oke_norm_get_state");
}

export function okeNormSetBypass(bypass: boolean): Promise<void> {
  return invoke<void>("oke_norm_set_bypass", { bypass });
}

export function okeNormSetTargetLufs(targetLufs: number): Promise<void> {
  return invoke<void>("oke_norm_set_target_lufs", { targetLufs });
}

export function okeNormSetMaxGainDb(maxGainDb: number): Promise<void> {
  return invoke<void>("oke_norm_set_max_gain_db", { maxGainDb });
}

export function okeNormSetSpeed(speed: number): Promise<void> {
  return invoke<void>("oke_norm_set_speed", { speed });
}

export function vocalLevelerGetState(): Promise<VocalLevelerState> {
  return invoke<VocalLevelerState>("vocal_leveler_get_state");
}

export function vocalLevelerSetBypass(bypass: boolean): Promise<void> {
  return invoke<void>("vocal_leveler_set_bypass", { bypass });
}

export function vocalLevelerSetTargetDbfs(targetDbfs: number): Promise<void> {
  return invoke<void>("vocal_leveler_set_target_dbfs", { targetDbfs });
}

export function vocalLevelerSetMaxBoostDb(maxBoostDb: number): Promise<void> {
  return invoke<void>("vocal_leveler_set_max_boost_db", { maxBoostDb });
}

export function vocalLevelerSetMaxCutDb(maxCutDb: number): Promise<void> {
  return invoke<void>("vocal_leveler_set_max_cut_db", { maxCutDb });
}

export function vocalLevelerSetSpeed(speed: number): Promise<void> {
  return invoke<void>("vocal_leveler_set_speed", { speed });
}

export function vocalLevelerSetFollowOke(followOke: boolean): Promise<void> {
  return invoke<void>("vocal_leveler_set_follow_oke", { followOke });
}

export function vocalLevelerSetOkeOffsetDb(okeOffsetDb: number): Promise<void> {
  return invoke<void>("vocal_leveler_set_oke_offset_db", { okeOffsetDb });
}

export function scanVst3Plugins(): Promise<VstPluginInfo[]> {
  return invoke<VstPluginInfo[]>("scan_vst3_plugins");
}

export function testAllPlugins(): Promise<string[]> {
  return invoke<string[]>("test_all_plugins");
}

export function addVst3Plugin(
  path: string,
  format?: string | null,
  fromRestore?: boolean | null,
): Promise<number> {
  return invoke<number>("add_vst3_plugin", {
    path,
    ...(format == null ? {} : { format: format.toLowerCase() }),
    fromRestore: fromRestore ?? false,
  });
}

export function removeVst3Plugin(index: number): Promise<void> {
  return invoke<void>("remove_vst3_plugin", { index });
}

export function moveInsertPlugin(fromIndex: number, toIndex: number): Promise<void> {
  return invoke<void>("move_insert_plugin", { fromIndex, toIndex });
}

export function setPluginBypass(index: number, bypass: boolean): Promise<void> {
  return invoke<void>("set_plugin_bypass", { index, bypass });
}

export function getEffectBypass(): Promise<boolean> {
  return invoke<boolean>("get_effect_bypass");
}

export function setEffectBypass(bypass: boolean): Promise<void> {
  return invoke<void>("set_effect_bypass", { bypass });
}

export function getEffectChainStatus(): Promise<string[]> {
  return invoke<string[]>("get_effect_chain_status");
}

export function getEffectChainInfo(): Promise<ChainSlotInfo[]> {
  return invoke<ChainSlotInfo[]>("get_effect_chain_info");
}

export function openPluginEditor(index: number): Promise<void> {
  return invoke<void>("open_plugin_editor", { index });
}

export function closePluginEditor(index: number): Promise<void> {
  return invoke<void>("close_plugin_editor", { index });
}

export function addSendPlugin(
  path: string,
  format?: string | null,
  fromRestore?: boolean | null,
): Promise<number> {
  return invoke<number>("add_send_plugin", {
    path,
    ...(format == null ? {} : { format: format.toLowerCase() }),
    fromRestore: fromRestore ?? false,
  });
}

export function removeSendPlugin(index: number): Promise<void> {
  return invoke<void>("remove_send_plugin", { index });
}

export function moveSendPlugin(fromIndex: number, toIndex: number): Promise<void> {
  return invoke<void>("move_send_plugin", { fromIndex, toIndex });
}

export function setSendPluginBypass(index: number, bypass: boolean): Promise<void> {
  return invoke<void>("set_send_plugin_bypass", { index, bypass });
}

export function getSendChainStatus(): Promise<string[]> {
  return invoke<string[]>("get_send_chain_status");
}

export function getSendChainInfo(): Promise<ChainSlotInfo[]> {
  return invoke<ChainSlotInfo[]>("get_send_chain_info");
}

export function openSendPluginEditor(index: number): Promise<void> {
  return invoke<void>("open_send_plugin_editor", { index });
}

export function closeSendPluginEditor(index: number): Promise<void> {
  return invoke<void>("close_send_plugin_editor", { index });
}

export function addSend2Plugin(
  path: string,
  format?: string | null,
  fromRestore?: boolean | null,
): Promise<number> {
  return invoke<number>("add_send2_plugin", {
    path,
    ...(format == null ? {} : { format: format.toLowerCase() }),
    fromRestore: fromRestore ?? false,
  });
}

export function removeSend2Plugin(index: number): Promise<void> {
  return invoke<void>("remove_send2_plugin", { index });
}

export function moveSend2Plugin(fromIndex: number, toIndex: number): Promise<void> {
  return invoke<void>("move_send2_plugin", { fromIndex, toIndex });
}

export function getSend2ChainStatus(): Promise<string[]> {
  return invoke<string[]>("get_send2_chain_status");
}

export function getSend2ChainInfo(): Promise<ChainSlotInfo[]> {
  return invoke<ChainSlotInfo[]>("get_send2_chain_info");
}

export function openSend2PluginEditor(index: number): Promise<void> {
  return invoke<void>("open_send2_plugin_editor", { index });
}

export function closeSend2PluginEditor(index: number): Promise<void> {
  return invoke<void>("close_send2_plugin_editor", { index });
}

export function setlistList(): Promise<SetlistSummary[]> {
  return invoke<SetlistSummary[]>("setlist_list");
}

export function setlistCreate(name: string): Promise<Setlist> {
  return invoke<Setlist>("setlist_create", { name });
}

export function setlistLoad(id: string): Promise<Setlist> {
  return invoke<Setlist>("setlist_load", { id });
}

export function setlistImport(setlist: Setlist, replace?: boolean | null): Promise<Setlist> {
  return invoke<Setlist>("setlist_import", { setlist, replace });
}

export function setlistReplacedCopies(): Promise<string[]> {
  return invoke<string[]>("setlist_replaced_copies");
}

export function setlistDelete(id: string): Promise<void> {
  return invoke<void>("setlist_delete", { id });
}

export function setlistSave(): Promise<void> {
  return invoke<void>("setlist_save");
}

export function setlistGetActive(): Promise<Setlist | null> {
  return invoke<Setlist | null>("setlist_get_active");
}

export function setlistReset(): Promise<Setlist> {
  return invoke<Setlist>("setlist_reset");
}

export function setlistNextSong(): Promise<Setlist> {
  return invoke<Setlist>("setlist_next_song");
}

export function setlistPrevSong(): Promise<Setlist> {
  return invoke<Setlist>("setlist_prev_song");
}

export function setlistJumpTo(index: number): Promise<Setlist> {
  return invoke<Setlist>("setlist_jump_to", { index });
}

export function setlistAddEntry(payload: AddEntryPayload): Promise<Setlist> {
  return invoke<Setlist>("setlist_add_entry", { payload });
}

export function setlistRemoveEntry(index: number): Promise<Setlist> {
  return invoke<Setlist>("setlist_remove_entry", { index });
}

export function setlistMoveEntry(from: number, to: number): Promise<Setlist> {
  return invoke<Setlist>("setlist_move_entry", { from, to });
}

export function setlistSetEntryKeyOffset(index: number, keyOffset: number): Promise<Setlist> {
  return invoke<Setlist>("setlist_set_entry_key_offset", { index, keyOffset });
}

export function setlistExportFile(path: string, content: string): Promise<void> {
  return invoke<void>("setlist_export_file", { path, content });
}

export function setlistImportFile(path: string): Promise<string> {
  return invoke<string>("setlist_import_file", { path });
}

export function melodexImportToSetlist(songId: string): Promise<Setlist> {
  return invoke<Setlist>("melodex_import_to_setlist", { songId });
}

export function loadSessionSnapshot(): Promise<SessionSnapshot | null> {
  return invoke<SessionSnapshot | null>("load_session_snapshot");
}

export function saveSessionSnapshot(payload: SessionSnapshotPayload): Promise<void> {
  return invoke<void>("save_session_snapshot", { payload });
}

export function melodexList(filter?: MelodexFilterPayload | null): Promise<SongEntry[]> {
  return invoke<SongEntry[]>("melodex_list", { filter: filter ?? null });
}

export function melodexSearch(query: string): Promise<SongEntry[]> {
  return invoke<SongEntry[]>("melodex_search", { query });
}

export function melodexGet(id: string): Promise<SongEntry> {
  return invoke<SongEntry>("melodex_get", { id });
}

export function melodexAdd(payload: AddSongPayload): Promise<SongEntry> {
  return invoke<SongEntry>("melodex_add", { payload });
}

export function melodexUpdate(id: string, payload: UpdateSongPayload): Promise<SongEntry> {
  return invoke<SongEntry>("melodex_update", { id, payload });
}

export function melodexDelete(id: string): Promise<void> {
  return invoke<void>("melodex_delete", { id });
}

export function melodexMarkSung(id: string): Promise<SongEntry> {
  return invoke<SongEntry>("melodex_mark_sung", { id });
}

export function melodexGetStats(): Promise<MelodexStats> {
  return invoke<MelodexStats>("melodex_get_stats");
}

export function melodexClearAll(): Promise<void> {
  return invoke<void>("melodex_clear_all");
}

export function localDetailLoadAll(): Promise<LocalSongDetail[]> {
  return invoke<LocalSongDetail[]>("local_detail_load_all");
}

export function localDetailUpsert(detail: LocalSongDetail): Promise<void> {
  return invoke<void>("local_detail_upsert", { detail });
}

export function localDetailDelete(songClientId: string): Promise<void> {
  return invoke<void>("local_detail_delete", { songClientId });
}

export function overlayServerStart(preferredPort?: number | null): Promise<OverlayServerStatus> {
  return invoke<OverlayServerStatus>("overlay_server_start", {
    preferredPort: preferredPort ?? null,
  });
}

export function overlayServerStop(): Promise<void> {
  return invoke<void>("overlay_server_stop");
}

export function overlayServerStatus(): Promise<OverlayServerStatus> {
  return invoke<OverlayServerStatus>("overlay_server_status");
}

export function overlayListTemplates(): Promise<string[]> {
  return invoke<string[]>("overlay_list_templates");
}

export function overlayGetTemplate(): Promise<string> {
  return invoke<string>("overlay_get_template");
}

export function overlaySetTemplate(template: string): Promise<void> {
  return invoke<void>("overlay_set_template", { template });
}

export function overlayGetUrl(template?: string | null): Promise<string | null> {
  return invoke<string | null>("overlay_get_url", { template: template ?? null });
}

export function overlayGetTheme(): Promise<OverlayTheme> {
  return invoke<OverlayTheme>("overlay_get_theme");
}

export function overlaySetTheme(theme: OverlayTheme): Promise<void> {
  return invoke<void>("overlay_set_theme", { theme });
}

export function overlaySetPreferredPort(port?: number | null): Promise<void> {
  return invoke<void>("overlay_set_preferred_port", { port });
}

export function tonalisAnalyzeFile(path: string): Promise<TonalisAnalysis> {
  return invoke<TonalisAnalysis>("tonalis_analyze_file", { path });
}

export function tonalisCaptureStart(): Promise<void> {
  return invoke<void>("tonalis_capture_start");
}

export function tonalisCaptureStatus(): Promise<CaptureStatus> {
  return invoke<CaptureStatus>("tonalis_capture_status");
}

export function tonalisCaptureCancel(): Promise<void> {
  return invoke<void>("tonalis_capture_cancel");
}

export function tonalisCaptureFinish(): Promise<TonalisAnalysis> {
  return invoke<TonalisAnalysis>("tonalis_capture_finish");
}

export function onlineSettings(): Promise<OnlineSettings> {
  return invoke<OnlineSettings>("online_settings");
}

export function googleAuthStart(
  prompt?: string | null,
  youtube?: boolean | null,
): Promise<GoogleAccount> {
  return invoke<GoogleAccount>("google_auth_start", { prompt, youtube });
}

export function googleTokenRefresh(refreshToken: string): Promise<GoogleAccount> {
  return invoke<GoogleAccount>("google_token_refresh", { refreshToken });
}

export function discordAuthStart(): Promise<DiscordAccount> {
  return invoke<DiscordAccount>("discord_auth_start");
}

export function signInCancel(): Promise<void> {
  return invoke<void>("sign_in_cancel");
}

export function authRefreshTokenSave(refreshToken: string): Promise<void> {
  return invoke<void>("auth_refresh_token_save", { refreshToken });
}

export function authRefreshTokenLoad(): Promise<string | null> {
  return invoke<string | null>("auth_refresh_token_load");
}

export function authRefreshTokenClear(): Promise<void> {
  return invoke<void>("auth_refresh_token_clear");
}

export function youtubeLinkSave(refreshToken: string): Promise<void> {
  return invoke<void>("youtube_link_save", { refreshToken });
}

export function youtubeLinkLoad(): Promise<string | null> {
  return invoke<string | null>("youtube_link_load");
}

export function youtubeLinkClear(): Promise<void> {
  return invoke<void>("youtube_link_clear");
}

export function communityGetProfile(): Promise<UserProfile | null> {
  return invoke<UserProfile | null>("community_get_profile");
}

export function communityCreateProfile(payload: CreateProfilePayload): Promise<UserProfile> {
  return invoke<UserProfile>("community_create_profile", { payload });
}

export function communityUpdateProfile(payload: UpdateProfilePayload): Promise<UserProfile> {
  return invoke<UserProfile>("community_update_profile", { payload });
}

export function communityRenameHandle(newId: string): Promise<UserProfile> {
  return invoke<UserProfile>("community_rename_handle", { newId });
}

export function communityCheckIdAvailable(userId: string): Promise<boolean> {
  return invoke<boolean>("community_check_id_available", { userId });
}

export function communityLinkXAccount(payload: LinkXAccountPayload): Promise<UserProfile> {
  return invoke<UserProfile>("community_link_x_account", { payload });
}

export function communityUnlinkXAccount(): Promise<UserProfile> {
  return invoke<UserProfile>("community_unlink_x_account");
}

export function communityLinkYouTube(payload: LinkYouTubePayload): Promise<UserProfile> {
  return invoke<UserProfile>("community_link_youtube", { payload });
}

export function communityUnlinkYouTube(): Promise<UserProfile> {
  return invoke<UserProfile>("community_unlink_youtube");
}

export function communitySearchUsers(query: string): Promise<UserProfile[]> {
  return invoke<UserProfile[]>("community_search_users", { query });
}

export function communityListFriends(status?: string | null): Promise<FriendRelation[]> {
  return invoke<FriendRelation[]>("community_list_friends", { status: status ?? null });
}

export function communitySendFriendRequest(
  payload: SendFriendRequestPayload,
): Promise<FriendRelation> {
  return invoke<FriendRelation>("community_send_friend_request", { payload });
}

export function communityAcceptFriend(userId: string): Promise<FriendRelation> {
  return invoke<FriendRelation>("community_accept_friend", { userId });
}

export function communityRemoveFriend(userId: string): Promise<void> {
  return invoke<void>("community_remove_friend", { userId });
}

export function accountTokenSave(accountId: string, refreshToken: string): Promise<void> {
  return invoke<void>("account_token_save", { accountId, refreshToken });
}

export function accountTokenLoad(accountId: string): Promise<string | null> {
  return invoke<string | null>("account_token_load", { accountId });
}

export function accountTokenRemove(accountId: string): Promise<void> {
  return invoke<void>("account_token_remove", { accountId });
}

export function accountTokensClear(): Promise<void> {
  return invoke<void>("account_tokens_clear");
}
