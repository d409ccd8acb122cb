import { useTranslation } from "@/shared/i18n";
import { Button } from "@/shared/ui";
import type { Choice, Step } from "../flow";

/** The answers of a question that offers choices: the kinds in a grid, the rest in a row. */
export function ChoiceStep({
  step,
  choices,
  onChoose,
}: {
  step: Step;
  choices: Choice[];
  onChoose: (value: string) => void;
}) {
  const { t } = useTranslation("report");
  return (
    <div className={step === "kind" ? "grid grid-cols-2 gap-2" : "flex flex-wrap gap-2"}>
      {choices.map((c) => (
        <Button
          key={c.value}
          tone="plain"
          testId={`report-choice-${c.value}`}
          onClick={() => onChoose(c.value)}
        >
          {t(c.label)}
        </Button>
      ))}
    </div>
  );
}
