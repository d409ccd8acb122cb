import { type ReactNode, useEffect, useState } from "react";
import { audio, useAudioStore } from "@/features/audio/store";
import { useVelourVerbStore, velourVerb } from "@/features/effects/store/effects";
import { useOpenPanels } from "@/features/effects/store/openPanels";
import { isPluginSlot, plugins, usePluginStore } from "@/features/plugins/store";
import { useTranslation } from "@/shared/i18n";
import { getSend2ChainInfo } from "@/shared/ipc/commands";
import { Knob } from "@/shared/ui";

type SendNumber = 1 | 2;

export interface EffectSendSectionProps {
  /** Whether the background music plays: the section's hint then says the sends carry the voice only. */
  bgmPlaying: boolean;
  /** Another maker's plug-in on a send: its slot, placed by the frame. */
  pluginSlot?: (send: SendNumber) => ReactNode;
}

/** The reverb's caption on send 1, in its own pink: it opens the panel, and its cross removes it. */
const REVERB_ACCENT = "#E19BB1";

function ReverbSlot() {
  const { t } = useTranslation("mixer");
  const { inChain, initialize, remove } = useVelourVerbStore();
  const show = useOpenPanels((s) => s.show);
  useEffect(() => void initialize(), [initialize]);
  // Until it is added from send 1's picker, the reverb shows nothing here.
  if (!inChain) return null;
  return (
    <span className="flex shrink-0 items-center gap-0.5">
      <button
        type="button"
        data-testid="send1-slot"
        title={t("effects.openPanel", { name: "VelourVerb" })}
        style={{ color: REVERB_ACCENT, borderColor: REVERB_ACCENT }}
        className="whitespace-nowrap rounded border px-1.5 py-0.5 font-semibold text-[11px]"
        onClick={() => show("velour_verb")}
      >
        VelourVerb
      </button>
      <button
        type="button"
        data-testid="send1-reverb-remove"
        aria-label={t("plugins.remove")}
        title={t("plugins.remove")}
        className="rounded px-0.5 text-xs leading-none text-slate-500 hover:bg-slate-200"
        onClick={() => void remove().then(() => plugins.refresh("send1"))}
      >
        ×
      </button>
    </span>
  );
}

/** The reverb's entry at the head of send 1's picker: marked inserted while it is there, else added. */
export function ReverbPickerEntry({ onDone }: { onDone: () => void }) {
  const { t } = useTranslation("mixer");
  const inChain = useVelourVerbStore((s) => s.inChain);
  const add = async () => {
    onDone();
    await velourVerb.add();
    await plugins.refresh("send1");
    if (velourVerb.inChain()) await audio.hearSend(1);
  };
  return (
    <li>
      <button
        type="button"
        data-testid="picker-reverb"
        disabled={inChain}
        className="flex w-full items-center gap-2 rounded px-2 py-1 text-left text-sm hover:bg-slate-100 disabled:cursor-not-allowed disabled:opacity-50 disabled:hover:bg-transparent"
        onClick={() => void add()}
      >
        {/* The pink marks it as the reverb; on the list's light ground the name keeps the text colour. */}
        <span className="size-2 shrink-0 rounded-full" style={{ background: REVERB_ACCENT }} />
        <span className="font-medium text-slate-800">VelourVerb</span>
        <span className="truncate text-xs text-slate-500">{t("fxSend.velourVerbDesc")}</span>
        <span className="ml-auto shrink-0 text-[11px] text-slate-500">
          {t(inChain ? "fxSend.inserted" : "fxSend.add")}
        </span>
      </button>
    </li>
  );
}

function Send2Slot() {
  const { t } = useTranslation("mixer");
  const [names, setNames] = useState<string[]>([]);
  useEffect(() => {
    getSend2ChainInfo()
      .then((slots) => setNames(slots.map((slot) => String(slot.name ?? ""))))
      .catch(() => setNames([]));
  }, []);
  // Plug-in names are the user's own and may shorten; the word for an empty chain never does.
  const text = names.length > 0 ? names.join(", ") : t("fxSend.empty");
  return (
    <span
      data-testid="send2-slot"
      title={text}
      className={`${names.length > 0 ? "min-w-0 truncate" : "shrink-0 whitespace-nowrap"} text-[11px] opacity-80`}
    >
      {text}
    </span>
  );
}

function SendStrip({ send, pluginSlot }: { send: SendNumber; pluginSlot?: ReactNode }) {
  const { t } = useTranslation("mixer");
  const level = useAudioStore((s) => (send === 1 ? s.sendLevel : s.send2Level));
  const active = useAudioStore((s) => (send === 1 ? s.send1Active : s.send2Active));
  const setLevel = useAudioStore((s) => s.setSendLevel);
  const setActive = useAudioStore((s) => s.setSendOn);
  // Another maker's plug-in replaces the reverb on send 1; its own slot then shows instead.
  const send1HoldsPlugin = usePluginStore((s) => s.chains.send1.some(isPluginSlot));
  return (
    <div className="flex min-w-0 items-center gap-2" data-testid={`send-${send}`}>
      <Knob
        compact
        label={t(`fxSend.send${send}`)}
        value={level}
        min={0}
        max={100}
        display={`${level}`}
        onChange={(v) => void setLevel(send, v)}
      />
      <span className="min-w-14 shrink-0 whitespace-nowrap text-[11px] font-semibold">
        {t(`fxSend.send${send}`)} <span className="tabular-nums opacity-70">{level}</span>
      </span>
      <label className="flex shrink-0 items-center gap-1 whitespace-nowrap text-[11px]">
        <input
          type="checkbox"
          checked={active}
          onChange={(e) => void setActive(send, e.target.checked)}
        />
        {t("fxSend.on")}
      </label>
      {send === 1 && !send1HoldsPlugin && <ReverbSlot />}
      {pluginSlot ?? (send === 2 && <Send2Slot />)}
    </div>
  );
}

/** The two effect sends, each with its level, its switch and what sits in its chain. */
export function EffectSendSection({ bgmPlaying, pluginSlot }: EffectSendSectionProps) {
  const { t } = useTranslation("mixer");
  return (
    <section
      className="flex min-w-0 flex-col gap-1"
      aria-label={t("fxSend.title")}
      data-testid="effect-sends"
      title={bgmPlaying ? t("fxSend.voiceOnly") : undefined}
    >
      <SendStrip send={1} pluginSlot={pluginSlot?.(1)} />
      <SendStrip send={2} pluginSlot={pluginSlot?.(2)} />
    </section>
  );
}
