import { useTranslation } from "@/shared/i18n";
import { Field, GenreField, INPUT } from "../form/Field";
import type { EditFields, FieldError } from "./catalogEdit";

interface EditRequestFieldsProps {
  fields: EditFields;
  errors: Partial<Record<keyof EditFields, FieldError>>;
  onChange: (fields: EditFields) => void;
}

const NOTES = [
  {
    key: "lowest_b",
    label: "vocalRange.lowestLabel",
    placeholder: "catalogEditRequest.lowestPlaceholder",
    example: "D3",
  },
  {
    key: "highest_b",
    label: "vocalRange.chestMaxLabel",
    placeholder: "catalogEditRequest.chestMaxPlaceholder",
    example: "A4",
  },
  {
    key: "falsetto_b",
    label: "vocalRange.falsettoMaxLabel",
    placeholder: "catalogEditRequest.falsettoMaxPlaceholder",
    example: "D5",
  },
] as const;

export function EditRequestFields({ fields, errors, onChange }: EditRequestFieldsProps) {
  const { t } = useTranslation("melodex");
  const text = (key: keyof EditFields, label: string, placeholder?: string) => (
    <Field label={label} error={errors[key] ? t(`catalogEditRequest.${errors[key]}`) : undefined}>
      <input
        data-testid={`catalog-${key}`}
        value={fields[key]}
        placeholder={placeholder}
        onChange={(e) => onChange({ ...fields, [key]: e.target.value })}
        className={INPUT}
      />
    </Field>
  );
  return (
    <div className="flex flex-col gap-3">
      <p className="rounded-md bg-sky-50 px-3 py-2 text-[11px] text-sky-800">
        {t("catalogEditRequest.intro")}
      </p>
      <div className="flex gap-2">
        {text("title", t("form.titleLabel"), t("catalogEditRequest.titlePlaceholder"))}
        {text("artist", t("catalogEditRequest.artistLabel"))}
      </div>
      <div className="flex gap-2">
        {text("title_yomi", t("catalogEditRequest.titleYomiLabel"))}
        {text("artist_yomi", t("catalogEditRequest.artistYomiLabel"))}
      </div>
      <div className="flex gap-2">
        <GenreField value={fields.genre} onChange={(genre) => onChange({ ...fields, genre })} />
        {text("year", t("form.yearLabel"))}
      </div>
      <fieldset className="flex flex-col gap-2 rounded-lg border border-slate-200 p-3">
        <legend className="px-1 text-xs font-semibold text-slate-600">
          {t("catalogEditRequest.rangeLegend")}
        </legend>
        <div className="flex gap-2">
          {NOTES.map((n) => (
            <Field
              key={n.key}
              label={t(n.label)}
              error={
                errors[n.key]
                  ? t("catalogEditRequest.noteFormatError", { example: n.example })
                  : undefined
              }
            >
              <input
                data-testid={`catalog-${n.key}`}
                value={fields[n.key]}
                placeholder={t(n.placeholder)}
                onChange={(e) => onChange({ ...fields, [n.key]: e.target.value })}
                className={INPUT}
              />
            </Field>
          ))}
        </div>
        <p className="text-[11px] text-slate-500">{t("catalogEditRequest.rangeHint")}</p>
      </fieldset>
    </div>
  );
}
