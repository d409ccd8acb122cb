import { useTranslation } from "@/shared/i18n";
import { acceleratorOf, shownAccelerator, storedAccelerator } from "./accelerator";
import { MicMuteShortcutSetting } from "./MicMuteShortcutSetting";
import { useShortcutList } from "./useShortcutList";

/** The stored key bindings of the live actions, each set by pressing its keys, and the M key's mode. */
export function ShortcutsTab() {
  const { t } = useTranslation("settings");
  const list = useShortcutList();
  const label = (action: string) => {
    const text = t(`shortcuts.actions.${action}`, { defaultValue: "" });
    return text || action;
  };
  return (
    <div data-testid="shortcuts-tab" className="flex flex-col gap-4">
      <div className="flex items-center justify-between">
        <h3 className="flex items-center gap-2 text-sm font-semibold text-slate-800">
          ⌨ {t("shortcuts.title")}
        </h3>
        <button
          type="button"
          data-testid="shortcuts-save"
          onClick={() => void list.save()}
          className={`rounded-lg px-3 py-1 text-sm font-semibold text-white ${list.saved ? "bg-success" : "bg-primary hover:bg-primary-hover"}`}
        >
          {t(list.saved ? "shortcuts.saved" : "shortcuts.save")}
        </button>
      </div>
      <p
        data-testid="shortcuts-stored-only"
        className="rounded-lg bg-amber-50 px-3 py-2 text-xs text-amber-800"
      >
        {t("shortcuts.storedOnly")}
      </p>
      {list.error && (
        <p
          data-testid="shortcuts-error"
          role="alert"
          className="rounded-lg bg-red-50 px-3 py-2 text-xs text-red-700"
        >
          {t("shortcuts.saveFailed", { message: list.error })}
        </p>
      )}
      <ul className="flex flex-col gap-1.5">
        {list.bindings.map((b, i) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: rows are never added, removed or reordered
          <li key={i} className="flex items-center gap-3">
            <button
              type="button"
              aria-pressed={b.enabled}
              aria-label={label(b.action)}
              onClick={() => list.edit(i, { enabled: !b.enabled })}
              className={`flex size-5 shrink-0 items-center justify-center rounded border text-xs ${b.enabled ? "border-primary bg-primary text-white" : "border-slate-300 bg-white"}`}
            >
              {b.enabled ? "✓" : ""}
            </button>
            <span className="w-44 shrink-0 truncate text-sm text-slate-700">{label(b.action)}</span>
            <input
              value={shownAccelerator(b.accelerator)}
              aria-label={label(b.action)}
              data-testid={`accelerator-${i}`}
              onChange={(e) => list.edit(i, { accelerator: storedAccelerator(e.target.value) })}
              onKeyDown={(e) => {
                const pressed = acceleratorOf(e.nativeEvent);
                if (pressed === null) return;
                e.preventDefault();
                if (pressed !== "keep") list.edit(i, { accelerator: pressed });
              }}
              className="min-w-0 flex-1 rounded-lg border border-slate-200 bg-white px-2 py-1 font-mono text-sm text-slate-800"
            />
          </li>
        ))}
      </ul>
      <div className="rounded-lg bg-slate-50 px-3 py-2 text-xs text-slate-500">
        <p>{t("shortcuts.acceleratorHintLine1")}</p>
        <p className="font-mono">{t("shortcuts.acceleratorHintLine2")}</p>
      </div>
      <div className="flex flex-col gap-2 rounded-xl border border-slate-200 p-4">
        <h4 className="text-xs font-semibold tracking-wider text-slate-500 uppercase">
          {t("shortcuts.inAppTitle")}
        </h4>
        <MicMuteShortcutSetting />
      </div>
    </div>
  );
}
