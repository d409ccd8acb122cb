import { useState } from "react";
import { describeAudioError } from "@/features/audio/describeAudioError";
import { GateIndicator } from "@/features/audio/gate/GateIndicator";
import { streamHearsOf, useAudioStore } from "@/features/audio/store";
import { StreamTimecodeDialog, TimecodeButton } from "@/features/stream";
import { useTranslation } from "@/shared/i18n";
import { LoudnessReadout } from "./LoudnessReadout";

/**
 * The status bar, 40 px high unless an error needs a third line: engine state, gate, errors,
 * loudness, buffer, output and the timer.
 */
export function StatusFooter({ isRehearsal }: { isRehearsal: boolean }) {
  const { t } = useTranslation("mixer");
  const [timecodeOpen, setTimecodeOpen] = useState(false);
  const running = useAudioStore((s) => s.isRunning);
  const error = useAudioStore((s) => s.error);
  const clearError = useAudioStore((s) => s.clearError);
  const buffer = useAudioStore((s) => s.bufferSize);
  const output = useAudioStore((s) => s.outputDevice);
  const missing = useAudioStore((s) => s.devicesMissing.output ?? s.devicesMissing.input ?? null);
  const cableLost = useAudioStore((s) => s.cableLost);
  const inputLost = useAudioStore((s) => s.inputLost);
  const streamHears = useAudioStore((s) => streamHearsOf(s, isRehearsal));
  const mode = t(isRehearsal ? "header.modeRehearsal" : "header.modeLive");
  const hearing = !running
    ? t("header.engineStopped")
    : t(streamHears ? "header.streamHears" : "header.streamSilent");
  const described = error
    ? describeAudioError(t, error)
    : cableLost
      ? t("recovery.cableLost", { device: cableLost })
      : inputLost !== null
        ? inputLost === ""
          ? t("recovery.noInput")
          : t("recovery.inputLost", { device: inputLost })
        : missing
          ? t("dashboard.deviceMissing", { name: missing })
          : null;
  return (
    <footer
      data-testid="status-footer"
      className="flex min-h-10 shrink-0 short:min-h-8 items-center gap-4 border-t border-slate-200 bg-white/80 px-4 py-0.5 text-[11px] font-bold tracking-wider text-slate-500"
    >
      <span
        className={`flex shrink-0 items-center gap-2 rounded-full px-2.5 py-0.5 text-xs tracking-normal ${streamHears ? "bg-accent text-white" : "bg-slate-100 text-slate-700"}`}
        data-testid="engine-light"
        data-running={running}
        data-stream-hears={streamHears}
        title={t(isRehearsal ? "header.rehearsalHelp" : "header.liveHelp")}
      >
        <span
          aria-hidden="true"
          className={`size-2 rounded-full ${streamHears ? "bg-white" : running ? "bg-slate-500" : "border border-slate-500"}`}
        />
        <span className="font-black">{mode}</span>
        <span>{hearing}</span>
      </span>
      <GateIndicator />
      {described && (
        <span
          className="flex min-w-0 flex-1 items-center gap-1 text-accent"
          data-testid="footer-error"
        >
          <span
            title={described}
            className="line-clamp-3 min-w-0 break-words text-[11px] leading-4 font-semibold tracking-normal"
          >
            {described}
          </span>
          {error && (
            <button
              type="button"
              title={t("dashboard.closeError")}
              aria-label={t("dashboard.closeError")}
              onClick={clearError}
              className="shrink-0 px-1 hover:text-slate-700"
            >
              ✕
            </button>
          )}
        </span>
      )}
      {/* A problem takes the room of the figures that say least meanwhile: the buffer size, and
          the loudness of an engine that does not run, so that its text is not squeezed. */}
      <span className="ml-auto flex shrink-0 items-center gap-4">
        {(running || !described) && <LoudnessReadout sent={streamHears || !running} />}
        {!described && (
          <span data-testid="footer-buffer">{t("dashboard.footerBuffer", { count: buffer })}</span>
        )}
        <span className="max-w-[180px] truncate" title={output ?? undefined}>
          {t("dashboard.footerOutput", { name: output ?? t("dashboard.notConfigured") })}
        </span>
        <TimecodeButton onOpen={() => setTimecodeOpen(true)} />
      </span>
      {timecodeOpen && <StreamTimecodeDialog onClose={() => setTimecodeOpen(false)} />}
    </footer>
  );
}
