import { type ReactNode, type RefObject, useLayoutEffect, useRef, useState } from "react";
import { audio } from "@/features/audio/store";
import { useTranslation } from "@/shared/i18n";
import type { ChainSlotInfo } from "@/shared/ipc/records";
import { CloseButton, LAYER } from "@/shared/ui";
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

const BUBBLE_WIDTH = 320;

/**
 * Why the last edit of `side` failed, told just above its control until closed or until the next
 * edit. It floats over the page: the effect bar's card would cut off anything placed inside it.
 */
function EditFailure({ side, anchor }: { side: ChainSide; anchor: RefObject<HTMLElement | null> }) {
  const { t } = useTranslation("common");
  const error = usePluginStore((s) => (s.errorSide === side ? s.error : null));
  const [at, setAt] = useState<{ left: number; bottom: number } | null>(null);
  useLayoutEffect(() => {
    const box = error ? anchor.current?.getBoundingClientRect() : undefined;
    setAt(
      box
        ? {
            left: Math.max(8, Math.min(box.left, window.innerWidth - BUBBLE_WIDTH - 8)),
            bottom: window.innerHeight - box.top + 6,
          }
        : null,
    );
  }, [error, anchor]);
  if (!error || !at) return null;
  return (
    <div
      role="alert"
      data-testid={`plugin-error-${side}`}
      className="fixed flex items-start gap-2 rounded-lg border border-red-300 bg-red-50 px-3 py-2 text-xs text-red-700 shadow-lg"
      style={{ left: at.left, bottom: at.bottom, maxWidth: BUBBLE_WIDTH, zIndex: LAYER.notice }}
    >
      <span className="min-w-0 break-words">{error}</span>
      <CloseButton
        label={t("close")}
        onClick={() => usePluginStore.getState().clearError()}
        className="shrink-0"
      />
    </div>
  );
}

/** The button that adds another maker's plug-in to the insert chain, with its picker. */
export function InsertPluginAdd() {
  const { t } = useTranslation("mixer");
  const busy = usePluginStore((s) => s.busy === "insert");
  const error = usePluginStore((s) => (s.errorSide === "insert" ? s.error : null));
  const [picking, setPicking] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  return (
    <>
      <button
        ref={button}
        type="button"
        data-testid="plugin-add"
        disabled={busy}
        title={error ?? t("plugins.addTitle")}
        className={`shrink-0 whitespace-nowrap rounded border border-dashed px-1 py-0.5 text-[11px] disabled:opacity-50 ${error ? "border-red-400 text-red-600" : "opacity-70"}`}
        onClick={() => setPicking(true)}
      >
        {busy ? t("plugins.loading") : t("plugins.add")}
      </button>
      <EditFailure side="insert" anchor={button} />
      <PluginPicker
        open={picking}
        target="insert"
        onClose={() => setPicking(false)}
        onPick={(plugin) => {
          setPicking(false);
          void usePluginStore.getState().add("insert", plugin.path, plugin.name);
        }}
      />
    </>
  );
}

/**
 * A send's plug-in: its name (opening the editor) and a remove cross, or the choice of one. The
 * choice can start with built-in effects (`builtIns`, given the picker's close action). A plug-in
 * held in its place, not loaded, is drawn as the insert chain draws one (`held`, given its slot).
 */
export function SendPluginSlot({
  send,
  builtIns,
  held,
}: {
  send: 1 | 2;
  builtIns?: (close: () => void) => ReactNode;
  held?: (slot: ChainSlotInfo) => ReactNode;
}) {
  const { t } = useTranslation("mixer");
  const side: ChainSide = send === 1 ? "send1" : "send2";
  const slot = usePluginStore((s) => s.chains[side].find(isPluginSlot));
  const busy = usePluginStore((s) => s.busy === side);
  const loading = usePluginStore((s) => s.loading[side]);
  const [picking, setPicking] = useState(false);
  const place = useRef<HTMLSpanElement>(null);
  useChainWatch(side);
  const { remove, openEditor, add } = usePluginStore.getState();
  return (
    <span
      ref={place}
      data-testid={`send${send}-plugin`}
      className="flex min-w-0 items-center gap-0.5 text-[11px]"
    >
      {loading ? (
        <span
          data-testid={`send${send}-plugin-loading`}
          title={t("plugins.loading")}
          className="min-w-0 truncate rounded border border-dashed px-1 py-0.5 opacity-70"
        >
          {loading} · {t("plugins.loading")}
        </span>
      ) : slot?.held && held ? (
        held(slot)
      ) : slot ? (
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
      <EditFailure side={side} anchor={place} />
      <PluginPicker
        open={picking}
        target={side}
        first={builtIns?.(() => setPicking(false))}
        onClose={() => setPicking(false)}
        onPick={(plugin) => {
          setPicking(false);
          void add(side, plugin.path, plugin.name).then((added) => {
            if (added) void audio.hearSend(send);
          });
        }}
      />
    </span>
  );
}
