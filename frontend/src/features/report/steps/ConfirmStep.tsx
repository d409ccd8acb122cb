import { useTranslation } from "@/shared/i18n";
import { Button } from "@/shared/ui";
import type { Conversation } from "../conversation";
import { Thumbnails } from "./Thumbnails";

/** The last step: send the report, or, without a web service, copy it. */
export function ConfirmStep({
  conversation: { images, offline, copied, sending },
  onCancel,
  onCopy,
  onSubmit,
}: {
  conversation: Conversation;
  onCancel: () => void;
  onCopy: () => void;
  onSubmit: () => void;
}) {
  const { t } = useTranslation("report");
  return (
    <>
      <Thumbnails images={images} />
      <div className="flex justify-end gap-2">
        <Button tone="plain" onClick={onCancel}>
          {t("confirm.cancel")}
        </Button>
        {offline ? (
          <Button tone="primary" testId="report-copy" onClick={onCopy}>
            {copied ? `✓ ${t("offline.copied")}` : t("offline.copy")}
          </Button>
        ) : (
          <Button tone="primary" testId="report-submit" disabled={sending} onClick={onSubmit}>
            {sending ? t("confirm.submitting") : t("confirm.submit")}
          </Button>
        )}
      </div>
    </>
  );
}
