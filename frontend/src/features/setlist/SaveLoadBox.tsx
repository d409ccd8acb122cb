import { useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { Setlist } from "@/shared/ipc/records";
import { Backdrop, LAYER } from "@/shared/ui";
import {
  type AskIfTaken,
  type FileFlowTexts,
  importText,
  loadFromFile,
  saveToFile,
  type TakenChoice,
} from "./fileFlows";

interface TakenQuestion {
  stored: string;
  imported: string;
  answer: (choice: TakenChoice) => void;
}

interface SaveLoadBoxProps {
  list: Setlist | null;
  onClose: () => void;
  /** A file's list replaced the active one: positions of the old list mean nothing now. */
  onLoaded: () => void;
}

export function SaveLoadBox({ list, onClose, onLoaded }: SaveLoadBoxProps) {
  const { t } = useTranslation("setlist");
  const [name, setName] = useState("");
  const [question, setQuestion] = useState<TakenQuestion | null>(null);
  const ask: AskIfTaken = (stored, imported) =>
    new Promise((resolve) =>
      setQuestion({
        stored,
        imported,
        answer: (choice) => {
          setQuestion(null);
          resolve(choice);
        },
      }),
    );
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
        onClick={() => void loadFromFile(texts, ask).then(finishLoad)}
        className="rounded border border-slate-200 px-2 py-1 hover:bg-slate-100"
      >
        {t("panel.loadFromFile")}
      </button>
      <BrowserFilePicker texts={texts} ask={ask} onDone={finishLoad} />
      {question && <TakenDialog question={question} />}
    </div>
  );
}

/** Outside the shell, a plain file input stands in for the native open dialog. */
function BrowserFilePicker({
  texts,
  ask,
  onDone,
}: {
  texts: FileFlowTexts;
  ask: AskIfTaken;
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
          .then((text) => importText(text, texts, ask))
          .then(onDone)
          .catch(() => undefined);
      }}
    />
  );
}

/** A file's list has the id of a stored list: replace it, keep both, or load nothing. */
function TakenDialog({ question }: { question: TakenQuestion }) {
  const { t } = useTranslation("setlist");
  const keepBoth = useRef<HTMLButtonElement>(null);
  useEffect(() => keepBoth.current?.focus({ preventScroll: true }), []);
  const { answer } = question;
  const button = "rounded px-3 py-1 text-xs";
  return (
    <Backdrop layer={LAYER.confirm} onDismiss={() => answer("cancel")}>
      <div
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="setlist-taken-title"
        data-testid="setlist-taken"
        className="flex max-w-sm flex-col gap-3 rounded-xl bg-white p-4 shadow-xl"
      >
        <h3 id="setlist-taken-title" className="text-sm font-bold text-slate-800">
          {t("panel.takenTitle")}
        </h3>
        <p className="text-xs text-slate-600">
          {t("panel.takenBody", { imported: question.imported, stored: question.stored })}
        </p>
        <div className="flex justify-end gap-2">
          <button
            type="button"
            onClick={() => answer("cancel")}
            className={`${button} text-slate-600 hover:bg-slate-100`}
          >
            {t("panel.takenCancel")}
          </button>
          <button
            type="button"
            data-testid="setlist-taken-replace"
            onClick={() => answer("replace")}
            className={`${button} text-red-600 hover:bg-red-50`}
          >
            {t("panel.takenReplace")}
          </button>
          <button
            ref={keepBoth}
            type="button"
            data-testid="setlist-taken-keep"
            onClick={() => answer("keep-both")}
            className={`${button} bg-primary font-semibold text-white`}
          >
            {t("panel.takenKeepBoth")}
          </button>
        </div>
      </div>
    </Backdrop>
  );
}
