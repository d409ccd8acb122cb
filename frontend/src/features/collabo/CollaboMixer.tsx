import { useTranslation } from "@/shared/i18n";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { useCollaboStore } from "./store";

const percent = (gain: number) => Math.round(gain * 100);

/** A bar for an RMS level: −60 dB empty, 0 dB full. */
function Meter({ rms, testId }: { rms: number; testId: string }) {
  const db = rms > 0 ? 20 * Math.log10(rms) : -120;
  const fill = Math.max(0, Math.min(1, (db + 60) / 60));
  return (
    <span data-testid={testId} className="h-1.5 w-16 shrink-0 overflow-hidden rounded bg-slate-200">
      <span className="block h-full bg-emerald-500" style={{ width: `${fill * 100}%` }} />
    </span>
  );
}

function GainRow(props: {
  label: string;
  gain: number;
  rms: number;
  testId: string;
  onGain: (gain: number) => void;
  muted?: boolean;
  onMute?: (mute: boolean) => void;
}) {
  const { t } = useTranslation("mixer");
  return (
    <div data-testid={props.testId} className="flex items-center gap-2 text-xs">
      <span className="w-28 shrink-0 break-words leading-tight">{props.label}</span>
      <input
        type="range"
        aria-label={props.label}
        min={percent(PARAMETERS.mixer.collabo_gain.min)}
        max={percent(PARAMETERS.mixer.collabo_gain.max)}
        value={percent(props.gain)}
        className="min-w-0 flex-1"
        onChange={(e) => props.onGain(Number(e.target.value) / 100)}
      />
      <span className="w-9 shrink-0 text-right tabular-nums">{percent(props.gain)}%</span>
      {props.onMute && (
        <button
          type="button"
          aria-pressed={props.muted}
          title={t(props.muted ? "collabo.unmute" : "collabo.mute")}
          className={`w-6 shrink-0 rounded border text-[11px] font-bold ${props.muted ? "border-red-400 bg-red-500 text-white" : "border-slate-300"}`}
          onClick={() => props.onMute?.(!props.muted)}
        >
          M
        </button>
      )}
      <Meter rms={props.rms} testId={`${props.testId}-meter`} />
    </div>
  );
}

/** What goes to the session, and each member coming back, with their gains and meters. */
export function Mixer() {
  const { t } = useTranslation("mixer");
  const { state, setSend, setMember } = useCollaboStore();
  if (!state) return null;
  const members = Array.from({ length: state.member_count }, (_, j) => j);
  return (
    <div className="flex flex-col gap-1">
      <span className="text-[11px] font-bold tracking-wider text-slate-500">
        {t("collabo.sends")}
      </span>
      <GainRow
        label={t("collabo.sendVocal")}
        gain={state.send_vocal}
        rms={state.send_rms}
        testId="collabo-send-vocal"
        onGain={(vocal) => void setSend({ vocal })}
      />
      <GainRow
        label={t("collabo.sendOke")}
        gain={state.send_oke}
        rms={state.send_rms}
        testId="collabo-send-oke"
        onGain={(oke) => void setSend({ oke })}
      />
      <span className="mt-1 text-[11px] font-bold tracking-wider text-slate-500">
        {t("collabo.members")}
      </span>
      {members.length === 0 && (
        <span className="text-xs text-slate-500">{t("collabo.noMembers")}</span>
      )}
      {members.map((j) => (
        <GainRow
          key={j}
          label={t("collabo.member", { number: j + 1 })}
          gain={state.member_gain[j] ?? 1}
          rms={state.member_rms[j] ?? 0}
          muted={state.member_mute[j] ?? false}
          testId={`collabo-member-${j}`}
          onGain={(gain) => void setMember(j, { gain })}
          onMute={(mute) => void setMember(j, { mute })}
        />
      ))}
    </div>
  );
}
