import { type KeyboardEvent, type RefObject, useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import type { AddSongPayload, SongEntry, UpdateSongPayload } from "@/shared/ipc/records";
import { writeText } from "@/shared/storage/local";
import { DialogHeader, firstTextField, isComposing, useKeyboardHold } from "@/shared/ui";
import { storeYomi } from "../caches";
import { catalog } from "../seams";
import { isValidYomi } from "../text";
import { DeleteConfirm } from "./DeleteConfirm";
import { Field, INPUT } from "./Field";
import { buildAddPayload, buildPatch, LAST_VISIBILITY_KEY } from "./formValues";
import { SongFormFields } from "./SongFormFields";
import { TitleSuggestions } from "./TitleSuggestions";
import { useSongForm } from "./useSongForm";

export interface SongFormProps {
  /** The song to edit, or null to add one. Give the form a `key` per song: it starts afresh. */
  editingSong: SongEntry | null;
  onSubmit: (payload: AddSongPayload | UpdateSongPayload) => void;
  onCancel: () => void;
  onDelete?: (id: string) => void;
  /** Offered only where a web service holds the catalog. */
  onRequestCatalogEdit?: () => void;
}

export function SongForm(props: SongFormProps) {
  const { editingSong, onSubmit, onCancel, onDelete, onRequestCatalogEdit } = props;
  const { t, i18n } = useTranslation("melodex");
  const form = useSongForm(editingSong);
  const { values, unlocked } = form;
  const [confirming, setConfirming] = useState(false);
  const { box, placing, onKeyDown } = useFormKeyboard(onCancel, confirming);
  const adding = editingSong === null;
  const yomiBad = adding && !(isValidYomi(values.titleYomi) && isValidYomi(values.artistYomi));
  const blocked = values.title.trim() === "" || (adding && !unlocked) || yomiBad;

  const submit = () => {
    if (blocked) return;
    if (editingSong) {
      onSubmit(buildPatch(editingSong, values));
      return;
    }
    const payload = buildAddPayload(values);
    const yomi = { titleYomi: values.titleYomi.trim(), artistYomi: values.artistYomi.trim() };
    storeYomi(payload.title, payload.artist, yomi);
    writeText(LAST_VISIBILITY_KEY, values.visibility);
    onSubmit(payload);
    const service = catalog();
    if (service && (yomi.titleYomi || yomi.artistYomi)) {
      const suggestion = { title: payload.title, artist: payload.artist };
      service
        .suggestYomi({
          ...suggestion,
          ...(yomi.titleYomi ? { title_yomi: yomi.titleYomi } : {}),
          ...(yomi.artistYomi ? { artist_yomi: yomi.artistYomi } : {}),
        })
        .catch((failure) => console.warn("[SongForm] yomi-suggest failed (non-fatal):", failure));
    }
  };

  return (
    <form
      ref={box}
      data-testid="song-form"
      onSubmit={(e) => {
        e.preventDefault();
        submit();
      }}
      onKeyDown={onKeyDown}
      className="relative flex h-full min-h-0 flex-col gap-2"
    >
      {/* Header, title, notice and fields scroll as one: a short panel still shows the title first. */}
      <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto pr-1 scrollbar-thin short:gap-2">
        <DialogHeader
          level="h3"
          title={adding ? t("form.overlayTitleAdd") : t("form.overlayTitleEdit")}
          closeLabel={t("form.cancelButton")}
          onClose={adding ? undefined : onCancel}
        />
        <TitleField form={form} adding={adding} placing={placing} />
        {i18n.language !== "ja" && (
          <p className="shrink-0 rounded-md bg-amber-50 px-3 py-2 text-[11px] text-amber-800 short:py-1">
            {t("form.originalLanguageNotice")}
          </p>
        )}
        <SongFormFields form={form} adding={adding} />
      </div>
      <SongFormFooter
        adding={adding}
        blocked={blocked}
        yomiBad={yomiBad}
        onCancel={onCancel}
        onDelete={onDelete && (() => setConfirming(true))}
        onRequestCatalogEdit={onRequestCatalogEdit}
      />
      {confirming && editingSong && (
        <DeleteConfirm
          title={editingSong.title}
          onCancel={() => setConfirming(false)}
          onConfirm={() => {
            setConfirming(false);
            onDelete?.(editingSong.id);
          }}
        />
      )}
    </form>
  );
}

/**
 * What is typed goes into the form from the start, and never to a shortcut behind it; Escape
 * leaves the form as its cancel does, from a field too. The focus placed on opening leaves the
 * title's list closed: typing opens it.
 */
function useFormKeyboard(onCancel: () => void, confirming: boolean) {
  const box = useRef<HTMLFormElement>(null);
  const placing = useRef(false);
  useKeyboardHold(true);
  useEffect(() => {
    const element = box.current;
    if (!element || element.contains(document.activeElement)) return;
    placing.current = true;
    firstTextField(element)?.focus();
    placing.current = false;
  }, []);
  const onKeyDown = (e: KeyboardEvent<HTMLFormElement>) => {
    // A dialog opened from the form (its events pass through here) closes on its own.
    if (e.key !== "Escape" || isComposing(e.nativeEvent) || confirming) return;
    if (!box.current?.contains(e.target as Node)) return;
    e.preventDefault();
    onCancel();
  };
  return { box, placing, onKeyDown };
}

type Form = ReturnType<typeof useSongForm>;

/** The title, and while adding, the library's songs and the catalog's that it matches. */
function TitleField(props: { form: Form; adding: boolean; placing: RefObject<boolean> }) {
  const { form, adding, placing } = props;
  const { t } = useTranslation("melodex");
  const { values, unlocked } = form;
  return (
    <div className="relative shrink-0">
      <Field
        label={
          <>
            {t("form.titleLabel")}
            <span className="text-red-500"> {t("form.titleRequired")}</span>
          </>
        }
        hint={adding && !unlocked ? t("form.titleSearchHint") : undefined}
      >
        <input
          data-testid="title-input"
          value={values.title}
          placeholder={t("form.titlePlaceholder")}
          onChange={(e) => form.setTitle(e.target.value)}
          onFocus={() => adding && !unlocked && !placing.current && form.setListOpen(true)}
          className={INPUT}
        />
      </Field>
      {adding && form.listOpen && (
        <>
          {/* biome-ignore lint/a11y/noStaticElementInteractions lint/a11y/useKeyWithClickEvents: a click outside closes the list */}
          <div className="fixed inset-0 z-0" onClick={() => form.setListOpen(false)} />
          <TitleSuggestions
            title={values.title}
            suggestions={form.suggestions}
            onChoose={form.choose}
            onRegisterNew={form.registerNew}
          />
        </>
      )}
    </div>
  );
}

/** Delete and the catalog request on the left of an edit; cancel and save on the right. */
function SongFormFooter({
  adding,
  blocked,
  yomiBad,
  onCancel,
  onDelete,
  onRequestCatalogEdit,
}: {
  adding: boolean;
  blocked: boolean;
  yomiBad: boolean;
  onCancel: () => void;
  onDelete?: () => void;
  onRequestCatalogEdit?: () => void;
}) {
  const { t } = useTranslation("melodex");
  return (
    <footer className="flex items-center gap-2 border-t border-slate-100 pt-2">
      {!adding && onDelete && (
        <button
          type="button"
          data-testid="delete-song"
          onClick={onDelete}
          className="rounded px-3 py-1 text-xs text-red-600 hover:bg-red-50"
        >
          {t("form.deleteButton")}
        </button>
      )}
      <span className="flex-1" />
      {!adding && onRequestCatalogEdit && (
        <button
          type="button"
          title={t("form.catalogEditRequestTitle")}
          onClick={onRequestCatalogEdit}
          className="rounded px-3 py-1 text-xs text-sky-700 hover:bg-sky-50"
        >
          {t("form.catalogEditRequest")}
        </button>
      )}
      <button
        type="button"
        onClick={onCancel}
        className="rounded px-3 py-1 text-xs text-slate-600 hover:bg-slate-100"
      >
        {t("form.cancelButton")}
      </button>
      <button
        type="submit"
        data-testid="submit-song"
        disabled={blocked}
        title={yomiBad ? t("form.yomiFieldsInvalidTip") : undefined}
        className="rounded-md bg-primary px-4 py-1 text-xs font-semibold text-white disabled:opacity-40"
      >
        {adding ? t("form.submitAdd") : t("form.submitUpdate")}
      </button>
    </footer>
  );
}
