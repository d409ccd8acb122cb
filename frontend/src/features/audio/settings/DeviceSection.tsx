import { useShallow } from "zustand/react/shallow";
import { useTranslation } from "@/shared/i18n";
import type { DeviceInfo } from "../records";
import { type DeviceRole, type MonitorFallback, useAudioStore } from "../store";
import { Choice, Section } from "./Section";

const NONE = "";
const ROLES: readonly { role: DeviceRole; list: "inputs" | "outputs"; none: string }[] = [
  { role: "input", list: "inputs", none: "systemDefault" },
  { role: "output", list: "outputs", none: "systemDefault" },
  { role: "monitor", list: "outputs", none: "noMonitor" },
];

/** The choices of one role; `off` names the chosen device that the engine plays nothing on. */
function options(
  list: DeviceInfo[],
  chosen: string | null,
  none: string | null,
  marks: { cable: string; off: string | null },
) {
  const names = list.map((d) => ({
    value: d.name,
    label: d.is_vb_cable ? `${d.name} ${marks.cable}` : d.name,
  }));
  if (chosen && !names.some((o) => o.value === chosen))
    names.unshift({ value: chosen, label: chosen });
  const labelled = names.map((o) =>
    marks.off !== null && o.value === chosen ? { ...o, label: `${o.label} — ${marks.off}` } : o,
  );
  return none === null ? labelled : [{ value: NONE, label: none }, ...labelled];
}

/** The monitor the engine left off because its device is gone (it plays on no other device). */
function monitorOff(fallback: MonitorFallback | null): string | null {
  if (fallback?.reason !== "device_not_found" || fallback.actual !== null) return null;
  return fallback.requested;
}

/** Microphone, main output (the cable the stream hears) and the singer's headphones. */
export function DeviceSection() {
  const { t } = useTranslation("settings");
  const s = useAudioStore(
    useShallow((a) => ({
      devices: a.devices,
      inputDevice: a.inputDevice,
      outputDevice: a.outputDevice,
      monitorDevice: a.monitorDevice,
      monitorVocal: a.monitorVocal,
      monitorFallback: a.monitorFallback,
      missing: a.devicesMissing,
      chooseDevice: a.chooseDevice,
      startEngine: a.startEngine,
      refreshDevices: a.refreshDevices,
      setMonitorVocal: a.setMonitorVocal,
    })),
  );
  const choose = (role: DeviceRole) => (value: string) => {
    s.chooseDevice(role, value === NONE ? null : value);
    void s.startEngine();
  };
  const inputs = s.devices?.inputs ?? [];
  const outputs = s.devices?.outputs ?? [];
  const cable = t("audio.devices.cableMark");
  const off = monitorOff(s.monitorFallback);
  const chosen: Record<DeviceRole, string | null> = {
    input: s.inputDevice,
    output: s.outputDevice,
    monitor: s.monitorDevice,
  };
  return (
    <Section
      title={t("audio.devices.title")}
      hint={s.devices?.error ?? undefined}
      testId="audio-devices"
    >
      <div className="grid grid-cols-2 gap-3">
        {ROLES.map(({ role, list, none }) => (
          <Choice
            key={role}
            label={t(`audio.devices.${role}`)}
            testId={`device-${role}`}
            value={chosen[role] ?? NONE}
            options={options(
              list === "inputs" ? inputs : outputs,
              chosen[role],
              t(`audio.devices.${none}`),
              {
                cable,
                off:
                  role === "monitor" && off !== null && off === chosen[role]
                    ? t("audio.devices.monitorOffMark")
                    : null,
              },
            )}
            onChange={choose(role)}
          />
        ))}
        <label className="flex items-end gap-2 pb-1.5 text-sm text-slate-700">
          <input
            type="checkbox"
            checked={s.monitorVocal}
            data-testid="monitor-vocal"
            onChange={(event) => void s.setMonitorVocal(event.target.checked)}
          />
          {t("audio.devices.monitorVocal")}
        </label>
      </div>
      {Object.values(s.missing).map((name) => (
        <p
          key={name}
          data-testid="device-missing"
          className="rounded-lg bg-amber-50 px-3 py-2 text-xs text-amber-800"
        >
          {t("audio.devices.missing", { name })}
        </p>
      ))}
      {s.monitorFallback && (
        <p
          data-testid="monitor-fallback"
          className="rounded-lg bg-amber-50 px-3 py-2 text-xs text-amber-800"
        >
          {off !== null
            ? t("audio.devices.monitorOff", { requested: off })
            : t("audio.devices.monitorFallback", {
                requested: s.monitorFallback.requested ?? "?",
              })}
        </p>
      )}
      <button
        type="button"
        data-testid="devices-refresh"
        onClick={() => void s.refreshDevices()}
        className="self-start rounded-lg border border-slate-200 px-3 py-1 text-xs font-medium text-slate-600 hover:bg-slate-50"
      >
        {t("audio.devices.refresh")}
      </button>
    </Section>
  );
}
