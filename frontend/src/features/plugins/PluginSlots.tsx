import { type ReactNode, useState } from "react";
import { useAudioStore } from "@/features/audio/store";
import { useTranslation } from "@/shared/i18n";
import { PluginPicker } from "./PluginPicker";
import { type ChainSide, isPluginSlot, useChainWatch, usePluginStore } from "./store";

function SlotButton(props: {
  label: string;
  title: string;
  testId: string;
  onClick: () => void;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      data-testid={props.testId}
      aria-label={props.label}
      title={props.title}
      className="shrink-0 rounded px-0.5 text-xs leading-none text-slate-500 hover:bg-slate-200 hover:text-slate-800"
      onClick={props.onClick}
    >
      {props.children}
    </button>
  );
}

/** The button that adds another maker's plug-in to the insert chain, with its picker. */
export function InsertPluginAdd() {
  const { t } = useTranslation("mixer");
  const busy = usePluginStore((s) => s.busy === "insert");
  const error = usePluginStore((s) => s.error);
  const [picking, setPicking] = useState(false);
  return (
    <>
      <button
        type="button"
        data-testid="plugin-add"
        disabled={busy}
        title={error ?? t("plugins.addTitle")}
        className={`shrink-0 whitespace-nowrap rounded border border-dashed px-1 py-0.5 text-[11px] disabled:opacity-50 ${error ? "border-red-400 text-red-600" : "opacity-70"}`}
        onClick={() => setPicking(true)}
      >
        {busy ? t("plugins.loading") : t("plugins.add")}
      </button>
      <PluginPicker
        open={picking}
        target="insert"
        onClose={() => setPicking(false)}
        onPick={(plugin) => {
          setPicking(false);
          void usePluginStore.getState().add("insert", plugin.path);
        }}
      />
    </>
  );
}

/**
 * A send's plug-in: its name (opening the editor) and a remove cross, or the choice of one. The
 * choice can start with built-in effects (`builtIns`, given the picker's close action).
 */
export function SendPluginSlot({
  send,
  builtIns,
}: {
  send: 1 | 2;
  builtIns?: (close: () => void) => ReactNode;
}) {
  const { t } = useTranslation("mixer");
  const side: ChainSide = send === 1 ? "send1" : "send2";
  const slot = usePluginStore((s) => s.chains[side].find(isPluginSlot));
  const busy = usePluginStore((s) => s.busy === side);
  const [picking, setPicking] = useState(false);
  useChainWatch(side);
  const { remove, openEditor, add } = usePluginStore.getState();
  return (
    <span
      data-testid={`send${send}-plugin`}
      className="flex min-w-0 items-center gap-0.5 text-[11px]"
    >
      {slot ? (
        <>
          <button
            type="button"
            data-testid={`send${send}-plugin-name`}
            title={slot.has_editor ? t("plugins.openEditor", { name: slot.name }) : slot.name}
            className="min-w-0 truncate rounded border border-primary px-1 py-0.5"
            onClick={() => slot.has_editor && void openEditor(side, slot)}
          >
            {slot.name}
          </button>
          <SlotButton
            label="remove"
            testId={`send${send}-plugin-remove`}
            title={t("plugins.remove")}
            onClick={() => void remove(side, slot)}
          >
            ×
          </SlotButton>
        </>
      ) : (
        <button
          type="button"
          data-testid={`send${send}-plugin-choose`}
          disabled={busy}
          aria-label={t("plugins.chooseSend")}
          title={t("plugins.chooseSend")}
          className="shrink-0 rounded border border-dashed px-1 text-[11px] leading-4 opacity-70 disabled:opacity-40"
          onClick={() => setPicking(true)}
        >
          {busy ? "…" : "+"}
        </button>
      )}
      <PluginPicker
        open={picking}
        target={side}
        first={builtIns?.(() => setPicking(false))}
        onClose={() => setPicking(false)}
        onPick={(plugin) => {
          setPicking(false);
          void add(side, plugin.path).then((added) => {
            if (added) void useAudioStore.getState().hearSend(send);
          });
        }}
      />
    </span>
  );
}
