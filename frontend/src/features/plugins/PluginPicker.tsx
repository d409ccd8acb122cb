import { type ReactNode, useEffect, useMemo, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { VstPluginInfo } from "@/shared/ipc/records";
import { ResizableDialog } from "@/shared/ui";
import { usePluginStore } from "./store";

export interface PluginPickerProps {
  open: boolean;
  /** Where the choice goes, for the title: the insert chain or one of the sends. */
  target: "insert" | "send1" | "send2";
  onPick: (plugin: VstPluginInfo) => void;
  onClose: () => void;
  /** What the list starts with, before the scanned plug-ins: a built-in effect that goes there too. */
  first?: ReactNode;
}

/** Whether the plug-in's name, maker or sub-categories hold every word of the search. */
export function matchesSearch(plugin: VstPluginInfo, search: string): boolean {
  const haystack = `${plugin.name} ${plugin.vendor} ${plugin.sub_categories}`.toLowerCase();
  return search
    .toLowerCase()
    .split(/\s+/)
    .every((word) => haystack.includes(word));
}

/** The words the core stores for a plug-in it knows nothing more of, and their texts. */
const UNKNOWN_VENDOR = "Unknown";
const KIND_TEXT = {
  Effect: "plugins.kind.effect",
  Instrument: "plugins.kind.instrument",
  "Audio Module": "plugins.kind.audioModule",
} as const;
const kindText = (category: string) =>
  Object.hasOwn(KIND_TEXT, category) ? KIND_TEXT[category as keyof typeof KIND_TEXT] : undefined;

function PluginLine({ plugin, onPick }: { plugin: VstPluginInfo; onPick: () => void }) {
  const { t } = useTranslation("mixer");
  const kind = kindText(plugin.category);
  return (
    <li>
      <button
        type="button"
        data-testid="picker-plugin"
        data-name={plugin.name}
        className="flex w-full items-baseline gap-2 rounded px-2 py-1 text-left text-sm hover:bg-slate-100"
        onClick={onPick}
      >
        <span className="truncate font-medium text-slate-800">{plugin.name}</span>
        <span className="truncate text-xs text-slate-500">
          {plugin.vendor === UNKNOWN_VENDOR ? t("plugins.unknownVendor") : plugin.vendor}
        </span>
        <span className="ml-auto shrink-0 truncate text-[11px] text-slate-400">
          {plugin.sub_categories || (kind ? t(kind) : plugin.category)}
        </span>
      </button>
    </li>
  );
}

/** The scanned plug-ins, searched by name, maker or kind; the rescan reads the folders again. */
export function PluginPicker({ open, target, onPick, onClose, first }: PluginPickerProps) {
  const { t } = useTranslation("mixer");
  const { plugins, scanning, error, scan } = usePluginStore();
  const [search, setSearch] = useState("");
  // After a rescan from here, what it found is said until the next one.
  const [rescanned, setRescanned] = useState(false);
  useEffect(() => {
    if (open) void scan(false);
  }, [open, scan]);
  const shown = useMemo(
    () => (plugins ?? []).filter((p) => matchesSearch(p, search.trim())),
    [plugins, search],
  );
  return (
    <ResizableDialog
      open={open}
      onClose={onClose}
      name="plugin-picker"
      defaultWidth={520}
      defaultHeight={420}
      className="rounded-xl bg-white shadow-2xl"
    >
      <div data-testid="plugin-picker" className="flex h-full min-h-0 flex-col gap-2 p-4">
        <h2 className="text-base font-bold text-slate-900">{t(`plugins.pickerTitle.${target}`)}</h2>
        <div className="flex gap-2">
          <input
            data-testid="picker-search"
            className="min-w-0 flex-1 rounded border border-slate-300 bg-white px-2 py-1 text-sm text-slate-800"
            placeholder={t("plugins.search")}
            value={search}
            onChange={(e) => setSearch(e.target.value)}
          />
          <button
            type="button"
            data-testid="picker-rescan"
            disabled={scanning}
            className="rounded border border-slate-300 px-3 py-1 text-sm text-slate-700 hover:bg-slate-50 disabled:opacity-50"
            onClick={() => {
              setRescanned(true);
              void scan(true);
            }}
          >
            {scanning ? t("plugins.scanning") : t("plugins.rescan")}
          </button>
        </div>
        <p role="status" data-testid="picker-scan-status" className="text-xs text-slate-500">
          {scanning
            ? t("plugins.scanning")
            : rescanned && !error
              ? t("plugins.scanDone", { count: plugins?.length ?? 0 })
              : ""}
        </p>
        {error && (
          <p role="alert" className="text-xs text-red-600">
            {error}
          </p>
        )}
        <ul className="min-h-0 flex-1 overflow-y-auto rounded border border-slate-200">
          {first}
          {shown.map((plugin) => (
            <PluginLine
              key={`${plugin.path}|${plugin.name}`}
              plugin={plugin}
              onPick={() => onPick(plugin)}
            />
          ))}
          {shown.length === 0 && !scanning && (
            <li className="p-3 text-center text-xs text-slate-500">
              {plugins === null ? t("plugins.notScanned") : t("plugins.none")}
            </li>
          )}
        </ul>
        <p className="text-[11px] text-slate-400">{t("plugins.count", { count: shown.length })}</p>
      </div>
    </ResizableDialog>
  );
}
