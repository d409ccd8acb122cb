import { useCallback, useEffect, useRef, useState } from "react";
import type { AudioSessionStats, CableStatus, InputStatus } from "@/features/audio/records";
import { audio } from "@/features/audio/store";
import { plugins } from "@/features/plugins/store";
import { translate } from "@/shared/i18n";
import { getAudioSessionStats, isInShell } from "@/shared/ipc/commands";
import { AUDIO_AUTO_RECOVERED, AUDIO_AUTO_RECOVERY_FAILED, listen } from "@/shared/shell/events";

export const MESSAGE_LIFETIME_MS = 8000;
export const STATS_PERIOD_MS = 2000;
const PAYLOAD_LIMIT = 200;

export interface RecoveryMessage {
  id: number;
  text: string;
}

let nextId = 1;

function normaliseReason(reason: string | null): string {
  if (reason?.startsWith("stream_build_failed")) return "stream_build_failed";
  if (reason === "asio_integrated" || reason === "resolved_to_different_device") return reason;
  return "device_not_found";
}

/**
 * The audio recovery notices: the watchdog's two events and, every 2 s, the session statistics'
 * fall-backs, the cable's stream, the microphone and the slots the chains bypassed by themselves. Each change
 * gives one message, not one per poll.
 */
export function useRecoveryMessages() {
  const [messages, setMessages] = useState<RecoveryMessage[]>([]);
  const last = useRef<{
    fellBack: boolean;
    monitorKey: string | null;
    cableKey: string | null;
    madeCable: string | null;
    inputKey: string | null;
    autoBypassed: number;
  }>({
    fellBack: false,
    monitorKey: null,
    cableKey: null,
    madeCable: null,
    inputKey: null,
    autoBypassed: 0,
  });
  const dismiss = useCallback(
    (id: number) => setMessages((list) => list.filter((m) => m.id !== id)),
    [],
  );
  const add = useCallback(
    (text: string) => {
      const id = nextId++;
      setMessages((list) => [...list, { id, text }]);
      setTimeout(() => dismiss(id), MESSAGE_LIFETIME_MS);
    },
    [dismiss],
  );
  useEffect(() => {
    if (!isInShell()) return;
    const offFailed = listen<unknown>(AUDIO_AUTO_RECOVERY_FAILED, (payload) => {
      const detail =
        typeof payload === "string" && payload !== "" ? `: ${payload.slice(0, PAYLOAD_LIMIT)}` : "";
      add(`${translate("mixer:recovery.failed")}${detail}`);
      // The engine may be left stopped: the status bar keeps saying so after the notice has gone.
      audio.reportError(
        typeof payload === "string" && payload !== ""
          ? payload
          : translate("mixer:recovery.failed"),
      );
      void audio.refreshEffectiveConfig();
    });
    const offRecovered = listen(AUDIO_AUTO_RECOVERED, () => {
      if (audio.error()) audio.clearError();
      void audio.refreshEffectiveConfig();
    });
    const read = () =>
      getAudioSessionStats().then(
        (reply) => onStats(reply),
        () => {},
      );
    const onStats = (stats: AudioSessionStats) => {
      if (stats.audio_api_fell_back && !last.current.fellBack) {
        add(translate("mixer:recovery.asioFallback"));
        audio.setAudioApi("wasapi_shared");
      }
      last.current.fellBack = stats.audio_api_fell_back === true;
      const m = stats.monitor;
      const key = m?.fell_back ? `${m.requested}|${m.reason}` : null;
      if (key !== null && key !== last.current.monitorKey && m?.reason !== "asio_integrated") {
        // A monitor without its device is off, never moved: the notice says so.
        const off = m?.reason === "device_not_found" && !m.actual;
        const text = off ? "mixer:recovery.monitorOff" : "mixer:recovery.monitorFallback";
        add(translate(text, { requested: m?.requested ?? "?" }));
      }
      last.current.monitorKey = key;
      onCable(stats.cable);
      onInput(stats.input);
      onAutoBypass(stats.plugins_auto_bypassed ?? 0);
      const current = audio.monitorFallback();
      if (m?.fell_back) {
        const reason = normaliseReason(m.reason);
        if (!current || current.requested !== m.requested || current.reason !== reason) {
          audio.setMonitorFallback({
            requested: m.requested ?? null,
            actual: m.actual ?? null,
            reason,
          });
        }
      } else if (current && current.reason !== "persisted_missing") {
        audio.setMonitorFallback(null);
      }
    };
    /** A cable that should play but does not: one message per change, and the status bar meanwhile. */
    const onCable = (cable: CableStatus | undefined) => {
      const broken =
        cable?.device && (cable.lost || (!cable.open && cable.error)) ? cable.device : null;
      const key = broken === null ? null : `${broken}|${cable?.error ?? ""}`;
      if (key !== null && key !== last.current.cableKey) {
        add(translate("mixer:recovery.cableLost", { device: broken }));
      }
      last.current.cableKey = key;
      if (audio.cableLost() !== broken) audio.setCableLost(broken);
      // The engine made the cable at its last start: the streaming software may not know it yet.
      const made = cable?.made && cable.device ? cable.device : null;
      if (made !== null && made !== last.current.madeCable) {
        add(translate("mixer:recovery.cableMade", { device: made }));
      }
      last.current.madeCable = made;
    };
    /**
     * A microphone that went, or none at all: the stream plays on without the voice until one is
     * there.
     */
    const onInput = (input: InputStatus | undefined) => {
      const lost = input?.lost ? (input.device ?? "") : null;
      if (lost !== null && lost !== last.current.inputKey) {
        add(
          lost === ""
            ? translate("mixer:recovery.noInput")
            : translate("mixer:recovery.inputLost", { device: lost }),
        );
      }
      last.current.inputKey = lost;
      if (audio.inputLost() !== lost) audio.setInputLost(lost);
    };
    /** A slot the engine bypassed: say so, and show the chains' rows as they are now. */
    const onAutoBypass = (count: number) => {
      if (count > last.current.autoBypassed) {
        add(translate("mixer:recovery.pluginBypassed"));
        for (const side of ["insert", "send1", "send2"] as const) void plugins.refresh(side);
      }
      last.current.autoBypassed = count;
    };
    void read();
    const id = setInterval(read, STATS_PERIOD_MS);
    return () => {
      offFailed();
      offRecovered();
      clearInterval(id);
    };
  }, [add]);
  return { messages, dismiss };
}
