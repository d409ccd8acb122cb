import { type KeyboardEvent, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isComposing } from "@/shared/ui";
import { acceptTag } from "./formValues";

/** Chips and a field: Enter, "," or "，" adds the typed tag, and so does leaving the field. */
export function TagInput({
  tags,
  onChange,
  disabled,
}: {
  tags: string[];
  onChange: (tags: string[]) => void;
  disabled: boolean;
}) {
  const { t } = useTranslation("melodex");
  const [typed, setTyped] = useState("");
  const commit = (text: string) => {
    const tag = acceptTag(tags, text);
    if (tag) onChange([...tags, tag]);
    setTyped("");
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (isComposing(event.nativeEvent)) return;
    if (event.key === "Enter") {
      event.preventDefault();
      commit(typed);
    } else if (event.key === "Backspace" && typed === "" && tags.length > 0) {
      onChange(tags.slice(0, -1));
    }
  };
  return (
    <div className="flex flex-wrap items-center gap-1 rounded border border-slate-200 bg-white px-2 py-1">
      {tags.map((tag) => (
        <span
          key={tag}
          className="flex items-center gap-1 rounded-full bg-slate-100 px-2 text-xs text-slate-700"
        >
          {tag}
          <button
            type="button"
            aria-label={`× ${tag}`}
            disabled={disabled}
            onClick={() => onChange(tags.filter((x) => x !== tag))}
            className="text-slate-400 hover:text-red-500"
          >
            ×
          </button>
        </span>
      ))}
      <input
        data-testid="tag-input"
        value={typed}
        disabled={disabled}
        placeholder={t("form.tagsPlaceholder")}
        onChange={(e) => {
          const text = e.target.value;
          if (/[,，]$/.test(text)) commit(text);
          else setTyped(text);
        }}
        onKeyDown={onKeyDown}
        onBlur={() => typed !== "" && commit(typed)}
        className="min-w-24 flex-1 bg-transparent py-0.5 text-sm outline-none"
      />
    </div>
  );
}
