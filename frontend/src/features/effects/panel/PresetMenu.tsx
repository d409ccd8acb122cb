import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { useKeyboardHold } from "@/shared/ui";
import type { EffectStoreHook } from "../store/createEffectStore";

export interface PresetMenuProps {
  presets: ReadonlyArray<Record<string, unknown>>;
  /** The preset last saved or loaded here, or null. */
  current: string | null;
  onSave: (name: string) => Promise<void>;
  onLoad: (name: string) => Promise<void>;
  onDelete: (name: string) => Promise<void>;
}

const nameOf = (preset: Record<string, unknown>) => String(preset.name ?? "");

/** Save, load and delete one effect's presets; a failure goes to the console, the menu stays. */
export function PresetMenu({ presets, current, onSave, onLoad, onDelete }: PresetMenuProps) {
  const { t } = useTranslation("mixer");
  const [open, setOpen] = useState(false);
  useKeyboardHold(open);
  const [name, setName] = useState("");
  const trimmed = name.trim();
  const quiet = (what: string, run: Promise<void>) =>
    run.catch((error: unknown) => console.warn(`${what} failed`, error));
  const save = () => {
    if (!trimmed) return;
    void quiet(
      "Save",
      onSave(trimmed).then(() => setName("")),
    );
  };
  const remove = (preset: string) => {
    if (window.confirm(t("effects.preset.confirmDelete", { name: preset })))
      void quiet("Delete", onDelete(preset));
  };
  return (
    <div className="relative text-xs">
      <button
        type="button"
        data-testid="preset-menu"
        className="max-w-40 truncate rounded border border-border px-2 py-0.5"
        onClick={() => setOpen(!open)}
      >
        {t("effects.preset.title")} · {current ?? t("effects.preset.default")}
      </button>
      {open && (
        <div className="absolute right-0 z-10 mt-1 flex w-56 flex-col gap-1 rounded border border-border bg-surface p-2 shadow-lg">
          <span className="text-[11px] opacity-70">{t("effects.preset.saveAs")}</span>
          <div className="flex gap-1">
            <input
              data-testid="preset-name"
              className="min-w-0 flex-1 rounded border border-border bg-surface px-1"
              placeholder={t("effects.preset.placeholder")}
              value={name}
              onChange={(e) => setName(e.target.value)}
              onKeyDown={(e) => e.key === "Enter" && save()}
            />
            <button
              type="button"
              data-testid="preset-save"
              className="rounded border border-border px-2 disabled:opacity-40"
              disabled={!trimmed}
              onClick={save}
            >
              {t("effects.preset.save")}
            </button>
          </div>
          {presets.length === 0 && <span className="opacity-70">{t("effects.preset.empty")}</span>}
          <ul className="max-h-40 overflow-y-auto">
            {presets.map(nameOf).map((preset) => (
              <li key={preset} className="flex items-center gap-1">
                <button
                  type="button"
                  className="flex-1 truncate text-left hover:underline"
                  onClick={() =>
                    void quiet(
                      "Load",
                      onLoad(preset).then(() => setOpen(false)),
                    )
                  }
                >
                  {preset}
                </button>
                <button
                  type="button"
                  title={t("effects.preset.delete")}
                  aria-label={t("effects.preset.delete")}
                  onClick={() => remove(preset)}
                >
                  ✕
                </button>
              </li>
            ))}
          </ul>
        </div>
      )}
    </div>
  );
}

/** The preset menu of an effect whose store keeps presets. */
export function EffectPresets({
  useStore,
}: {
  useStore: EffectStoreHook<Record<string, unknown>, Record<string, unknown>>;
}) {
  const store = useStore();
  return (
    <PresetMenu
      presets={store.presets}
      current={store.presetName}
      onSave={store.savePreset}
      onLoad={store.loadPreset}
      onDelete={store.deletePreset}
    />
  );
}
