import { useTranslation } from "@/shared/i18n";
import { Button, ImageFileButton } from "@/shared/ui";
import { MAX_ATTACHMENTS, type ReportAttachment } from "../attachments";
import { Thumbnails } from "./Thumbnails";

/** The pictures: pasted into the field or anywhere in the window, or chosen from a file. */
export function ScreenshotStep({
  images,
  onAttach,
  onRemove,
  onNext,
}: {
  images: ReportAttachment[];
  onAttach: (file: Blob | null) => void;
  onRemove: (index: number) => void;
  onNext: () => void;
}) {
  const { t } = useTranslation("report");
  return (
    <>
      <Thumbnails images={images} onRemove={onRemove} />
      {/* A field, so that the web view hands it the keyboard's paste; nothing typed stays. */}
      <textarea
        data-testid="report-paste"
        rows={2}
        value=""
        onChange={() => {}}
        ref={(box) => box?.focus()}
        placeholder={t("bot.askScreenshot2")}
        className="resize-none rounded-lg border border-dashed border-slate-300 px-3 py-3 text-center text-xs text-slate-500 outline-none focus:border-primary"
      />
      <div className="flex items-center gap-2">
        <ImageFileButton onFile={onAttach} disabled={images.length >= MAX_ATTACHMENTS}>
          {t("screenshot.attachButton", { count: images.length, max: MAX_ATTACHMENTS })}
        </ImageFileButton>
        <span className="flex-1 text-[11px] text-slate-400">{t("screenshot.hint")}</span>
        <Button tone="primary" testId="report-next" onClick={onNext}>
          {t("screenshot.next")}
        </Button>
      </div>
    </>
  );
}
