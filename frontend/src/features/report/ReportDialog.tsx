import { useTranslation } from "@/shared/i18n";
import { Button, TitledDialog } from "@/shared/ui";
import { asksText, choicesOf } from "./flow";
import { ChatThread } from "./steps/ChatThread";
import { ChoiceStep } from "./steps/ChoiceStep";
import { ConfirmStep } from "./steps/ConfirmStep";
import { ScreenshotStep } from "./steps/ScreenshotStep";
import { TextStep } from "./steps/TextStep";
import { useReportStore } from "./store";
import { type ReportConversation, useConversation } from "./useConversation";

const close = () => useReportStore.getState().setOpen(false);

/** The report as a guided chat: what kind, then that kind's questions, pictures, and send. */
export function ReportDialog() {
  const { t } = useTranslation("report");
  const open = useReportStore((s) => s.open);
  const report = useConversation(open);
  const { offline, restored, problem, sending } = report.state;
  return (
    <TitledDialog
      open={open}
      onClose={close}
      name="report"
      defaultWidth={620}
      defaultHeight={720}
      minWidth={420}
      minHeight={480}
      closeOnBackdrop={!sending}
      title={t("header.title")}
      closeLabel={t("header.close")}
      testId="report-dialog"
    >
      {offline && (
        <p
          data-testid="report-offline"
          role="status"
          className="rounded-lg bg-amber-50 px-3 py-2 text-xs text-amber-800"
        >
          {t("offline.notice")}
        </p>
      )}
      <ChatThread lines={report.state.chat} />
      {restored && (
        <div className="flex items-center gap-2 rounded-lg bg-amber-50 p-2 text-xs text-amber-800">
          <span className="flex-1">{t("draftBanner.message")}</span>
          <Button tone="plain" onClick={report.restart}>
            {t("draftBanner.restart")}
          </Button>
        </div>
      )}
      {problem && (
        <p data-testid="report-error" className="text-xs text-red-600">
          {problem}
        </p>
      )}
      <CurrentStep report={report} />
    </TitledDialog>
  );
}

/** What the singer answers the current question with. */
function CurrentStep({ report }: { report: ReportConversation }) {
  const { step, input, images } = report.state;
  const choices = choicesOf(step);
  if (choices) return <ChoiceStep step={step} choices={choices} onChoose={report.take} />;
  if (asksText(step))
    return <TextStep step={step} input={input} onType={report.type} onSend={report.take} />;
  if (step === "screenshot")
    return (
      <ScreenshotStep
        images={images}
        onAttach={report.attach}
        onRemove={report.detach}
        onNext={report.picturesDone}
      />
    );
  if (step === "confirm")
    return (
      <ConfirmStep
        conversation={report.state}
        onCancel={close}
        onCopy={report.copy}
        onSubmit={report.submit}
      />
    );
  return null;
}
