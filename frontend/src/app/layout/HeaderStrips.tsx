import { useShallow } from "zustand/react/shallow";
import { LimiterControl } from "@/features/audio/master/LimiterControl";
import type { AudioLevels } from "@/features/audio/records";
import { useAudioStore } from "@/features/audio/store";
import { ChannelStrip, StripToggle } from "@/features/audio/strip/ChannelStrip";
import { useTranslation } from "@/shared/i18n";

const METERS = {
  vocal: (l: AudioLevels) => [l.vocal_rms, l.vocal_peak] as const,
  karaoke: (l: AudioLevels) => [l.karaoke_rms, l.karaoke_peak] as const,
  bgm: (l: AudioLevels) => [l.bgm_rms, l.bgm_peak] as const,
  master: (l: AudioLevels) => [l.master_rms, l.master_peak] as const,
};

/** MIC, OKE, BGM and MASTER, centred with 12 px gaps. */
export function HeaderStrips() {
  const { t } = useTranslation("mixer");
  const s = useAudioStore(
    useShallow((a) => ({
      channels: a.channels,
      running: a.isRunning,
      monitorVocal: a.monitorVocal,
      setVolume: a.setVolume,
      setMute: a.setMute,
      setMonitorVocal: a.setMonitorVocal,
    })),
  );
  const vocalMuted = s.channels.vocal.muted;
  return (
    <div className="flex min-w-0 flex-1 justify-center gap-3">
      <ChannelStrip
        testId="strip-vocal"
        label="MIC"
        volume={s.channels.vocal.volume}
        meter={METERS.vocal}
        isRunning={s.running}
        onVolumeChange={(v) => s.setVolume("vocal", v)}
        actions={
          <>
            <StripToggle
              testId="monitor-toggle"
              tone="primary"
              on={s.monitorVocal}
              title={t(s.monitorVocal ? "strip.monitorOn" : "strip.monitorOff")}
              onClick={() => void s.setMonitorVocal(!s.monitorVocal)}
            >
              🎧
            </StripToggle>
            <StripToggle
              testId="mute-toggle"
              tone="accent"
              on={vocalMuted}
              title={t(vocalMuted ? "strip.unmute" : "strip.mute")}
              onClick={() => s.setMute("vocal", !vocalMuted)}
            >
              M
            </StripToggle>
          </>
        }
      />
      <ChannelStrip
        testId="strip-karaoke"
        label="OKE"
        volume={s.channels.karaoke.volume}
        meter={METERS.karaoke}
        isRunning={s.running}
        onVolumeChange={(v) => s.setVolume("karaoke", v)}
      />
      <ChannelStrip
        testId="strip-bgm"
        label="BGM"
        volume={s.channels.bgm.volume}
        meter={METERS.bgm}
        isRunning={s.running}
        onVolumeChange={(v) => s.setVolume("bgm", v)}
      />
      <ChannelStrip
        testId="strip-master"
        label="MASTER"
        isMaster
        volume={s.channels.master.volume}
        meter={METERS.master}
        isRunning={s.running}
        onVolumeChange={(v) => s.setVolume("master", v)}
        actions={<LimiterControl />}
      />
    </div>
  );
}
