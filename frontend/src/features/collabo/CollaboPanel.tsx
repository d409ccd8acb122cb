import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { FloatingPanel } from "@/shared/ui";
import { useCollaboStore } from "./store";

/** How often the open panel reads the meters. */
const POLL_MS = 150;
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
        min={0}
        max={200}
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
          className={`w-6 shrink-0 rounded border text-[10px] font-bold ${props.muted ? "border-red-400 bg-red-500 text-white" : "border-slate-300"}`}
          onClick={() => props.onMute?.(!props.muted)}
        >
          M
        </button>
      )}
      <Meter rms={props.rms} testId={`${props.testId}-meter`} />
    </div>
  );
}

function BridgeChoice() {
  const { t } = useTranslation("mixer");
  const { bridges, finding, findBridges, load } = useCollaboStore();
  const [path, setPath] = useState("");
  const chosen = path || bridges?.[0]?.path || "";
  return (
    <div className="flex flex-col gap-1 text-xs">
      <div className="flex gap-1">
        <select
          data-testid="collabo-bridges"
          aria-label={t("collabo.bridge")}
          className="min-w-0 flex-1 rounded border border-slate-300 bg-white px-1 py-0.5"
          value={chosen}
          onChange={(e) => setPath(e.target.value)}
        >
          {(bridges ?? []).map((b) => (
            <option key={b.path} value={b.path}>
              {b.name}
            </option>
          ))}
          {bridges?.length === 0 && <option value="">{t("collabo.noBridges")}</option>}
          {bridges === null && <option value="">{t("collabo.notSearched")}</option>}
        </select>
        <button
          type="button"
          data-testid="collabo-find"
          disabled={finding}
          className="shrink-0 rounded border border-slate-300 px-2 py-0.5 disabled:opacity-50"
          onClick={() => void findBridges()}
        >
          {finding ? t("collabo.finding") : t("collabo.find")}
        </button>
        <button
          type="button"
          data-testid="collabo-load"
          disabled={chosen === ""}
          className="shrink-0 rounded bg-primary px-2 py-0.5 font-semibold text-white disabled:opacity-50"
          onClick={() => void load(chosen)}
        >
          {t("collabo.load")}
        </button>
      </div>
    </div>
  );
}

function Mixer() {
  const { t } = useTranslation("mixer");
  const { state, setSend, setMember } = useCollaboStore();
  if (!state) return null;
  const members = Array.from({ length: state.member_count }, (_, j) => j);
  return (
    <div className="flex flex-col gap-1">
      <span className="text-[10px] font-bold tracking-wider text-slate-500">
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
      <span className="mt-1 text-[10px] font-bold tracking-wider text-slate-500">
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

/** The remote ensemble: the bridge plug-in, what goes to the session and each member coming back. */
export function CollaboPanel() {
  const { t } = useTranslation("mixer");
  const { open, state, error, setOpen, refresh, unload, setEnabled, launch } = useCollaboStore();
  useEffect(() => {
    if (!open) return;
    void refresh();
    const timer = window.setInterval(() => void refresh(), POLL_MS);
    return () => window.clearInterval(timer);
  }, [open, refresh]);
  return (
    <FloatingPanel id="collabo" open={open} onClose={() => setOpen(false)} width={380}>
      <div className="rounded-lg border border-slate-200 bg-white text-slate-800 shadow-xl">
        <div
          data-drag-handle
          className="flex cursor-move items-center gap-2 border-b border-slate-200 px-3 py-1.5"
        >
          <span className="text-sm font-bold">{t("collabo.title")}</span>
          {state?.loaded && (
            <label className="flex items-center gap-1 text-xs">
              <input
                type="checkbox"
                data-testid="collabo-enabled"
                checked={state.enabled}
                onChange={(e) => void setEnabled(e.target.checked)}
              />
              {t("collabo.enabled")}
            </label>
          )}
          <button
            type="button"
            aria-label={t("collabo.close")}
            className="ml-auto rounded px-1 text-slate-500 hover:bg-slate-100"
            onClick={() => setOpen(false)}
          >
            ✕
          </button>
        </div>
        <div className="flex flex-col gap-2 p-3">
          {state?.loaded ? (
            <div className="flex items-center gap-2 text-xs">
              <span
                className="min-w-0 flex-1 truncate font-semibold"
                data-testid="collabo-bridge-name"
              >
                {state.bridge_name}
              </span>
              <button
                type="button"
                data-testid="collabo-unload"
                className="shrink-0 rounded border border-slate-300 px-2 py-0.5"
                onClick={() => void unload()}
              >
                {t("collabo.unload")}
              </button>
            </div>
          ) : (
            <BridgeChoice />
          )}
          {state?.loaded && <Mixer />}
          {error && (
            <p role="alert" className="text-xs text-red-600">
              {error}
            </p>
          )}
          <button
            type="button"
            data-testid="collabo-launch"
            className="self-start rounded border border-slate-300 px-2 py-0.5 text-xs"
            onClick={() => void launch()}
          >
            {t("collabo.launch")}
          </button>
        </div>
      </div>
    </FloatingPanel>
  );
}

/** Opens the collabo panel. */
export function CollaboButton() {
  const { t } = useTranslation("mixer");
  const { open, setOpen, state } = useCollaboStore();
  return (
    <button
      type="button"
      data-testid="collabo-open"
      aria-pressed={open}
      className={`shrink-0 rounded border px-1.5 py-0.5 text-[11px] ${state?.enabled ? "border-primary font-semibold" : "border-slate-300"}`}
      onClick={() => setOpen(!open)}
    >
      {t("collabo.title")}
    </button>
  );
}
