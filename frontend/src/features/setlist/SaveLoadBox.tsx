import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { Setlist } from "@/shared/ipc/records";
import { type FileFlowTexts, importText, loadFromFile, saveToFile } from "./fileFlows";

interface SaveLoadBoxProps {
  list: Setlist | null;
  onClose: () => void;
  /** A file's list replaced the active one: positions of the old list mean nothing now. */
  onLoaded: () => void;
}

export function SaveLoadBox({ list, onClose, onLoaded }: SaveLoadBoxProps) {
  const { t } = useTranslation("setlist");
  const [name, setName] = useState("");
  const texts: FileFlowTexts = {
    saveDialogTitle: t("panel.saveDialogTitle"),
    loadDialogTitle: t("panel.loadDialogTitle"),
    saveError: t("panel.saveError"),
    loadError: t("panel.loadError"),
    loadFileError: t("panel.loadFileError"),
  };
  const save = async () => {
    if (!list || !name.trim()) return;
    if ((await saveToFile(list, name, texts)) !== "done") return;
    setName("");
    onClose();
  };
  const finishLoad = (outcome: string) => {
    if (outcome !== "done") return;
    onLoaded();
    onClose();
  };
  return (
    <div
      data-testid="setlist-save-load"
      className="flex flex-col gap-1.5 rounded-lg border border-slate-200 p-1.5 text-xs"
    >
      <div className="flex gap-1.5">
        <input
          data-testid="setlist-save-name"
          value={name}
          placeholder={t("panel.savePlaceholder")}
          onChange={(e) => setName(e.target.value)}
          onKeyDown={(e) => e.key === "Enter" && !e.nativeEvent.isComposing && void save()}
          className="min-w-0 flex-1 rounded border border-slate-200 bg-transparent px-1.5 py-1"
        />
        <button
          type="button"
          data-testid="setlist-save"
          disabled={!name.trim() || !list?.entries.length}
          onClick={() => void save()}
          className="shrink-0 whitespace-nowrap rounded bg-primary px-2 py-1 text-white disabled:opacity-40"
        >
          {t("panel.save")}
        </button>
      </div>
      <button
        type="button"
        data-testid="setlist-load-file"
        onClick={() => void loadFromFile(texts).then(finishLoad)}
        className="rounded border border-slate-200 px-2 py-1 hover:bg-slate-100"
      >
        {t("panel.loadFromFile")}
      </button>
      <BrowserFilePicker texts={texts} onDone={finishLoad} />
    </div>
  );
}

/** Outside the shell, a plain file input stands in for the native open dialog. */
function BrowserFilePicker({
  texts,
  onDone,
}: {
  texts: FileFlowTexts;
  onDone: (outcome: string) => void;
}) {
  if (typeof window !== "undefined" && window.__vantor) return null;
  return (
    <input
      type="file"
      accept=".vmsl"
      aria-label="vmsl"
      className="hidden"
      onChange={(e) => {
        const file = e.target.files?.[0];
        file
          ?.text()
          .then((text) => importText(text, texts))
          .then(onDone)
          .catch(() => undefined);
      }}
    />
  );
}
