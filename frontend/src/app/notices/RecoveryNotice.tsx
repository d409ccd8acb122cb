import { useTranslation } from "@/shared/i18n";
import { CloseButton, LAYER } from "@/shared/ui";
import { useRecoveryMessages } from "./useRecoveryMessages";

/** The recovery messages, stacked at the bottom centre, newest last; clicks pass between them. */
export function RecoveryNotice() {
  const { t } = useTranslation("common");
  const { messages, dismiss } = useRecoveryMessages();
  if (messages.length === 0) return null;
  return (
    <div
      className="pointer-events-none fixed inset-x-0 bottom-14 flex flex-col items-center gap-2 px-4"
      style={{ zIndex: LAYER.notice }}
    >
      {messages.map((m) => (
        <div
          key={m.id}
          role="alert"
          data-testid="recovery-message"
          className="pointer-events-auto flex max-w-xl items-start gap-2 rounded-xl bg-accent px-4 py-2.5 text-sm font-bold text-white shadow-lg"
        >
          <span aria-hidden>⚠</span>
          <span className="min-w-0 break-words">{m.text}</span>
          <CloseButton
            label={t("close")}
            onClick={() => dismiss(m.id)}
            tone="onColour"
            className="ml-2 shrink-0"
          />
        </div>
      ))}
    </div>
  );
}
