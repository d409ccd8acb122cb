import { useShallow } from "zustand/react/shallow";
import { LimiterControl } from "@/features/audio/master/LimiterControl";
import type { AudioLevels, ChannelName } from "@/features/audio/records";
import { streamHearsOf, useAudioStore } from "@/features/audio/store";
import { ChannelStrip, StripToggle } from "@/features/audio/strip/ChannelStrip";
import { useTranslation } from "@/shared/i18n";

const STRIPS: readonly {
  channel: ChannelName;
  label: string;
  meter: (l: AudioLevels) => readonly [number, number];
}[] = [
  { channel: "vocal", label: "MIC", meter: (l) => [l.vocal_rms, l.vocal_peak] },
  { channel: "karaoke", label: "OKE", meter: (l) => [l.karaoke_rms, l.karaoke_peak] },
  { channel: "bgm", label: "BGM", meter: (l) => [l.bgm_rms, l.bgm_peak] },
  { channel: "master", label: "MASTER", meter: (l) => [l.master_rms, l.master_peak] },
];

/** The microphone's own buttons: voice on the monitor, and mute (always a toggle here). */
function MicActions() {
  const { t } = useTranslation("mixer");
  const s = useAudioStore(
    useShallow((a) => ({
      monitor: a.monitorVocal,
      muted: a.channels.vocal.muted,
      setMute: a.setMute,
      setMonitor: a.setMonitorVocal,
    })),
  );
  return (
    <>
      <StripToggle
        testId="monitor-toggle"
        tone="primary"
        on={s.monitor}
        title={t(s.monitor ? "strip.monitorOn" : "strip.monitorOff")}
        onClick={() => void s.setMonitor(!s.monitor)}
      >
        🎧
      </StripToggle>
      <StripToggle
        testId="mute-toggle"
        tone="accent"
        on={s.muted}
        title={t(s.muted ? "strip.unmute" : "strip.mute")}
        onClick={() => s.setMute("vocal", !s.muted)}
      >
        M
      </StripToggle>
    </>
  );
}

/** MIC, OKE, BGM and MASTER, centred with 12 px gaps. */
export function HeaderStrips() {
  const { t } = useTranslation("mixer");
  const s = useAudioStore(
    useShallow((a) => ({
      channels: a.channels,
      running: a.isRunning,
      setVolume: a.setVolume,
      sent: streamHearsOf(a),
    })),
  );
  return (
    <div className="flex min-w-0 flex-1 justify-center gap-3">
      {STRIPS.map(({ channel, label, meter }) => (
        <ChannelStrip
          key={channel}
          testId={`strip-${channel}`}
          label={label}
          meter={meter}
          isRunning={s.running}
          volume={s.channels[channel].volume}
          onVolumeChange={(v) => s.setVolume(channel, v)}
          isMaster={channel === "master"}
          notSent={
            channel === "master" && s.running && !s.sent ? t("dashboard.notSent") : undefined
          }
          actions={
            channel === "vocal" ? (
              <MicActions />
            ) : channel === "master" ? (
              <LimiterControl />
            ) : undefined
          }
        />
      ))}
    </div>
  );
}
