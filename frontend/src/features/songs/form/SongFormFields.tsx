import { useTranslation } from "@/shared/i18n";
import type { Visibility } from "@/shared/ipc/records";
import { onlineSettingsNow } from "@/shared/service";
import { readArtistYomi } from "../caches";
import { isValidYomi, signedOffset, VISIBILITIES } from "../text";
import { Field, GenreField, INPUT } from "./Field";
import { cleanMemo, cleanYear } from "./formValues";
import { SourceField } from "./SourceField";
import { TagInput } from "./TagInput";
import type { useSongForm } from "./useSongForm";
import { VocalRangePiano } from "./VocalRangePiano";

const OFFSETS = Array.from({ length: 13 }, (_, i) => i - 6);
const VISIBILITY_HINT = {
  public: "form.visibilityPublicHint",
  friends_only: "form.visibilityFriendsHint",
  private: "form.visibilityPrivateHint",
} as const satisfies Record<Visibility, string>;

/** Every field below the title; inert while adding until a suggestion or "new" is chosen. */
export function SongFormFields({
  form,
  adding,
}: {
  form: ReturnType<typeof useSongForm>;
  adding: boolean;
}) {
  const { t } = useTranslation("melodex");
  const { values, update } = form;
  const locked = adding && !form.unlocked;
  return (
    <fieldset
      disabled={locked}
      data-testid="song-fields"
      className={`flex flex-col gap-3 short:gap-2 ${locked ? "opacity-50" : ""}`}
    >
      <Field label={t("form.artistLabel")}>
        <input
          data-testid="artist-input"
          value={values.artist}
          placeholder={t("form.artistPlaceholder")}
          onChange={(e) => update({ artist: e.target.value })}
          onBlur={() =>
            adding &&
            values.artistYomi === "" &&
            update({ artistYomi: readArtistYomi(values.artist) })
          }
          className={INPUT}
        />
      </Field>
      {adding ? (
        <YomiFields values={values} update={update} />
      ) : (
        <KeyFields values={values} update={update} />
      )}
      <div className="flex gap-2">
        <GenreField value={values.genre} onChange={(genre) => update({ genre })} />
        <Field label={t("form.yearLabel")}>
          <input
            data-testid="year-input"
            value={values.year}
            inputMode="numeric"
            placeholder={t("form.yearPlaceholder")}
            onChange={(e) => update({ year: cleanYear(e.target.value) })}
            className={INPUT}
          />
        </Field>
      </div>
      <div className="flex gap-2">
        <Field label={t("form.lyricsUrlLabel")}>
          <input
            value={values.lyricsUrl}
            placeholder="https://..."
            onChange={(e) => update({ lyricsUrl: e.target.value })}
            className={INPUT}
          />
        </Field>
        <Field label={t("form.notesLabel")}>
          <input
            data-testid="memo-input"
            value={values.memo}
            placeholder={t("form.notesPlaceholder")}
            onChange={(e) => update({ memo: cleanMemo(e.target.value) })}
            className={INPUT}
          />
        </Field>
      </div>
      <Field label={t("form.creditLabel")} hint={t("form.creditHint")}>
        <textarea
          rows={2}
          value={values.credit}
          placeholder={t("form.creditPlaceholder")}
          onChange={(e) => update({ credit: e.target.value })}
          className={INPUT}
        />
      </Field>
      <Field
        label={
          <>
            {t("form.tagsLabel")}{" "}
            <span className="font-normal text-slate-400">{t("form.tagsSubtitle")}</span>
          </>
        }
        hint={t("form.tagsHint")}
      >
        <TagInput tags={values.tags} onChange={(tags) => update({ tags })} disabled={locked} />
      </Field>
      <VisibilityField values={values} update={update} />
      <SourceField values={values} update={update} disabled={locked} />
    </fieldset>
  );
}

type Section = Pick<ReturnType<typeof useSongForm>, "values" | "update">;

/** How the title and the artist read, typed while adding; checked, never required. */
function YomiFields({ values, update }: Section) {
  const { t } = useTranslation("melodex");
  const yomiError = (text: string) =>
    isValidYomi(text) ? undefined : t("form.yomiValidationError");
  return (
    <div className="flex gap-2">
      <Field
        label={`${t("form.titleYomiLabel")} ${t("form.yomiOptionalHint")}`}
        error={yomiError(values.titleYomi)}
      >
        <input
          value={values.titleYomi}
          placeholder={t("form.titleYomiPlaceholder")}
          onChange={(e) => update({ titleYomi: e.target.value })}
          className={INPUT}
        />
      </Field>
      <Field
        label={`${t("form.artistYomiLabel")} ${t("form.yomiOptionalHint")}`}
        error={yomiError(values.artistYomi)}
      >
        <input
          value={values.artistYomi}
          onChange={(e) => update({ artistYomi: e.target.value })}
          className={INPUT}
        />
      </Field>
    </div>
  );
}

/** The singer's range on the piano and the backing track's key, set once the song exists. */
function KeyFields({ values, update }: Section) {
  const { t } = useTranslation("melodex");
  return (
    <>
      <VocalRangePiano
        {...values.range}
        keyOffset={values.keyOffset}
        onChange={(range) => update({ range })}
      />
      <Field label={t("form.okeKeyOffsetLabel")} hint={t("form.okeKeyOffsetHint")}>
        <select
          data-testid="key-offset"
          value={values.keyOffset}
          onChange={(e) => update({ keyOffset: Number(e.target.value) })}
          className={INPUT}
        >
          {OFFSETS.map((n) => (
            <option key={n} value={n}>
              {signedOffset(n)}
            </option>
          ))}
        </select>
      </Field>
    </>
  );
}

/** Who may see the song online; a build that names no web service shows it to no one, and so
    offers no choice. */
function VisibilityField({ values, update }: Section) {
  const { t } = useTranslation("melodex");
  if (!onlineSettingsNow().webServiceUrl) return null;
  return (
    <Field label={t("form.visibilityLabel")} hint={t(VISIBILITY_HINT[values.visibility])}>
      <div className="flex gap-1">
        {VISIBILITIES.map((v) => (
          <button
            key={v}
            type="button"
            aria-pressed={values.visibility === v}
            onClick={() => update({ visibility: v })}
            className={`flex-1 rounded-md px-2 py-1 text-xs font-semibold ${values.visibility === v ? "bg-primary text-white" : "bg-slate-100 text-slate-600"}`}
          >
            {t(`visibilityLabels.${v}`)}
          </button>
        ))}
      </div>
    </Field>
  );
}
