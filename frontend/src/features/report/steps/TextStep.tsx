import { useTranslation } from "@/shared/i18n";
import { Button } from "@/shared/ui";
import type { Step } from "../flow";

/** The field of a question that asks for text; Ctrl+Enter sends it as the button does. */
export function TextStep({
  step,
  input,
  onType,
  onSend,
}: {
  step: Step;
  input: string;
  onType: (value: string) => void;
  onSend: (value: string) => void;
}) {
  const { t } = useTranslation("report");
  return (
    <div className="flex flex-col gap-1">
      <textarea
        data-testid="report-text"
        rows={3}
        value={input}
        placeholder={t("textInput.placeholderDefault")}
        onChange={(e) => onType(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) onSend(input);
        }}
        className="rounded-lg border border-slate-200 px-3 py-2 text-sm"
      />
      <div className="flex items-center justify-between">
        <span className="text-[11px] text-slate-400">
          {t("textInput.hintSubmit")}
          {step === "other_detail" && t("textInput.charCount", { count: input.length })}
        </span>
        <Button
          tone="primary"
          testId="report-text-send"
          disabled={!input.trim()}
          onClick={() => onSend(input)}
        >
          {t("textInput.submit")}
        </Button>
      </div>
    </div>
  );
}
