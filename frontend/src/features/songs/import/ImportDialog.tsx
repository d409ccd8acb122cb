import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { TitledDialog } from "@/shared/ui";
import { useMelodexStore } from "../store";
import type { ImportCounts } from "../storeTypes";
import { ImportChoose } from "./ImportChoose";
import { ImportDone } from "./ImportDone";
import { ImportPreview, type PreviewFile } from "./ImportPreview";

type Step =
  | { kind: "choose"; formatError: boolean }
  | { kind: "preview"; file: PreviewFile }
  | { kind: "importing"; done: number; total: number }
  | { kind: "done"; counts: ImportCounts };

/** Imports the song list exported by the outside set-list service: choose → preview → import → done. */
export function SongImportDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useTranslation("melodex");
  const [step, setStep] = useState<Step>({ kind: "choose", formatError: false });
  const busy = step.kind === "importing";
  const close = () => {
    if (busy) return;
    setStep({ kind: "choose", formatError: false });
    onClose();
  };
  const run = async (file: PreviewFile) => {
    setStep({ kind: "importing", done: 0, total: file.rows.length });
    const counts = await useMelodexStore
      .getState()
      .importBrevanoSongs(file.rows, (done, total) => setStep({ kind: "importing", done, total }));
    setStep({ kind: "done", counts });
  };
  return (
    <TitledDialog
      open={open}
      onClose={close}
      name="song-import"
      defaultWidth={520}
      defaultHeight={440}
      closeOnBackdrop={!busy}
      closeOnEsc={!busy}
      title={t("brevanoImport.title")}
      closeLabel={t("brevanoImport.close")}
      closable={!busy}
      testId="song-import"
    >
      {step.kind === "choose" && (
        <ImportChoose
          formatError={step.formatError}
          onRead={(file) =>
            setStep(file ? { kind: "preview", file } : { kind: "choose", formatError: true })
          }
        />
      )}
      {step.kind === "preview" && (
        <ImportPreview
          file={step.file}
          onBack={() => setStep({ kind: "choose", formatError: false })}
          onRun={() => void run(step.file)}
        />
      )}
      {step.kind === "importing" && (
        <div className="flex flex-1 flex-col justify-center gap-2">
          <p className="text-sm text-slate-600">
            {t("brevanoImport.importing", { done: step.done, total: step.total })}
          </p>
          <div className="h-2 overflow-hidden rounded bg-slate-100">
            <div
              className="h-full bg-primary"
              style={{ width: `${step.total ? (100 * step.done) / step.total : 0}%` }}
            />
          </div>
        </div>
      )}
      {step.kind === "done" && <ImportDone counts={step.counts} onClose={close} />}
    </TitledDialog>
  );
}
