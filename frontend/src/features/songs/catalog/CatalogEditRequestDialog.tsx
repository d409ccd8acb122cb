import { useEffect, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { ResizableDialog } from "@/shared/ui";
import { matchingEntry } from "../enrich";
import { type CatalogEntry, catalog } from "../seams";
import { changesOf, type EditFields, fieldErrors, prefill } from "./catalogEdit";
import { EditRequestFields } from "./EditRequestFields";

type Step =
  | { kind: "searching" }
  | { kind: "notFound"; error: string | null }
  | {
      kind: "editing";
      entry: CatalogEntry;
      start: EditFields;
      error: string | null;
      sending: boolean;
    }
  | { kind: "submitted"; message: string };

const failureText = (failure: unknown) =>
  typeof failure === "object" && failure !== null && "status" in failure
    ? `HTTP ${(failure as { status: unknown }).status}`
    : String(failure);

/** Proposes corrections of the song's entry in the shared catalog; reached only with a web service. */
export function CatalogEditRequestDialog({
  song,
  onClose,
}: {
  song: SongEntry;
  onClose: () => void;
}) {
  const { t } = useTranslation("melodex");
  const [step, setStep] = useState<Step>({ kind: "searching" });
  const [fields, setFields] = useState<EditFields | null>(null);
  useEffect(() => {
    const service = catalog();
    let live = true;
    if (!service) {
      setStep({ kind: "notFound", error: null });
      return;
    }
    service.search(song.title, 20).then(
      (found) => {
        const entry = live ? matchingEntry(found, song.title, song.artist) : undefined;
        if (!live) return;
        if (!entry) return setStep({ kind: "notFound", error: null });
        const start = prefill(entry);
        setFields(start);
        setStep({ kind: "editing", entry, start, error: null, sending: false });
      },
      (failure) => live && setStep({ kind: "notFound", error: failureText(failure) }),
    );
    return () => {
      live = false;
    };
  }, [song]);

  const submit = async () => {
    if (step.kind !== "editing" || !fields) return;
    const changes = changesOf(step.start, fields);
    if (Object.keys(changes).length === 0)
      return setStep({ ...step, error: t("catalogEditRequest.noChangesError") });
    setStep({ ...step, error: null, sending: true });
    try {
      const reply = await catalog()?.requestEdit(step.entry.id, changes);
      setStep({ kind: "submitted", message: reply?.message ?? "" });
    } catch (failure) {
      setStep({ ...step, error: failureText(failure), sending: false });
    }
  };

  const errors = fields ? fieldErrors(fields) : {};
  const blocked = Object.keys(errors).length > 0 || (step.kind === "editing" && step.sending);
  return (
    <ResizableDialog
      open
      onClose={onClose}
      name="catalog-edit-request"
      defaultWidth={640}
      defaultHeight={560}
      className="rounded-xl bg-white shadow-2xl"
      bodyStyle={{ maxHeight: "90vh" }}
    >
      <div data-testid="catalog-edit" className="flex h-full flex-col gap-3 p-4">
        <header>
          <h2 className="text-sm font-bold text-slate-800">{t("catalogEditRequest.heading")}</h2>
          <p className="truncate text-xs text-slate-500">
            {song.title} / {song.artist}
          </p>
        </header>
        <div className="min-h-0 flex-1 overflow-y-auto text-sm scrollbar-thin">
          <StepBody step={step} fields={fields} errors={errors} onChange={setFields} />
        </div>
        <Footer step={step} blocked={blocked} onClose={onClose} onSubmit={() => void submit()} />
      </div>
    </ResizableDialog>
  );
}

/** What the dialog shows at each step: the search, the fields to correct, or the outcome. */
function StepBody({
  step,
  fields,
  errors,
  onChange,
}: {
  step: Step;
  fields: EditFields | null;
  errors: ReturnType<typeof fieldErrors>;
  onChange: (fields: EditFields) => void;
}) {
  const { t } = useTranslation("melodex");
  return (
    <>
      {step.kind === "searching" && (
        <p className="text-slate-500">{t("catalogEditRequest.searching")}</p>
      )}
      {step.kind === "notFound" && (
        <div className="flex flex-col gap-2 text-slate-600">
          <p className="font-semibold">{t("catalogEditRequest.notInCatalog")}</p>
          <p className="text-xs">{t("catalogEditRequest.notInCatalogHint")}</p>
          {step.error && <p className="text-xs text-red-600">{step.error}</p>}
        </div>
      )}
      {step.kind === "editing" && fields && (
        <EditRequestFields fields={fields} errors={errors} onChange={onChange} />
      )}
      {step.kind === "submitted" && (
        <div className="flex flex-col gap-2">
          <p className="font-semibold text-emerald-700">{t("catalogEditRequest.submitted")}</p>
          <p className="text-xs text-slate-600">{step.message}</p>
        </div>
      )}
      {step.kind === "editing" && step.error && (
        <p role="alert" className="mt-2 text-xs text-red-600">
          {step.error}
        </p>
      )}
    </>
  );
}

const button = "rounded-md px-4 py-1 text-xs font-semibold";

function Footer({
  step,
  blocked,
  onClose,
  onSubmit,
}: {
  step: Step;
  blocked: boolean;
  onClose: () => void;
  onSubmit: () => void;
}) {
  const { t } = useTranslation("melodex");
  return (
    <footer className="flex justify-end gap-2">
      {step.kind === "submitted" ? (
        <button type="button" onClick={onClose} className={`${button} bg-primary text-white`}>
          {t("common:close")}
        </button>
      ) : (
        <>
          <button
            type="button"
            onClick={onClose}
            className={`${button} text-slate-600 hover:bg-slate-100`}
          >
            {t("common:cancel")}
          </button>
          {step.kind === "editing" && (
            <button
              type="button"
              data-testid="catalog-edit-submit"
              disabled={blocked}
              onClick={onSubmit}
              className={`${button} bg-primary text-white disabled:opacity-40`}
            >
              {step.sending
                ? t("catalogEditRequest.submitting")
                : t("catalogEditRequest.submitRequest")}
            </button>
          )}
        </>
      )}
    </footer>
  );
}
