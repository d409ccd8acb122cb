import { useTranslation } from "@/shared/i18n";
import { isImageType, type ReportAttachment } from "../attachments";

/** The attached pictures, each with a cross that removes it while `onRemove` is given. */
export function Thumbnails({
  images,
  onRemove,
}: {
  images: ReportAttachment[];
  onRemove?: (index: number) => void;
}) {
  const { t } = useTranslation("report");
  if (images.length === 0) return null;
  return (
    <ul className="flex gap-2">
      {images.map((img, i) => (
        <li key={img.base64.slice(-24) + img.filename} className="relative">
          {isImageType(img.mime) && (
            <img
              data-testid="report-thumbnail"
              alt={img.filename}
              src={`data:${img.mime};base64,${img.base64}`}
              className="size-16 rounded object-cover"
            />
          )}
          {onRemove && (
            <button
              type="button"
              aria-label={t("screenshot.remove")}
              onClick={() => onRemove(i)}
              className="absolute -top-1 -right-1 rounded-full bg-slate-700 px-1 text-[11px] text-white"
            >
              ✕
            </button>
          )}
        </li>
      ))}
    </ul>
  );
}
