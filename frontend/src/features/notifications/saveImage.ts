import { isImageType, type ReportAttachment, safeFileName } from "@/features/report/store";
import { saveReportImage } from "@/shared/ipc/commands";
import { saveFile } from "@/shared/shell/dialogs";

// Saving a picture the support desk sent. Its name and type come from the service, so the name is
// cut to its last segment and the user picks the place in the save dialog; the core writes only
// image types, under a picture's extension.

export const PICTURE_EXTENSIONS = ["png", "jpg", "jpeg", "gif", "webp", "bmp", "avif"];

/** The name the save dialog offers: the base name, with a picture's extension. */
export function saveName(image: ReportAttachment): string {
  const base = safeFileName(image.filename);
  const dot = base.lastIndexOf(".");
  if (dot > 0 && PICTURE_EXTENSIONS.includes(base.slice(dot + 1).toLowerCase())) return base;
  const subtype = image.mime.slice("image/".length).toLowerCase();
  return `${base}.${PICTURE_EXTENSIONS.includes(subtype) ? subtype : "png"}`;
}

/** Asks where, then saves; false when the user cancelled. */
export async function saveImage(
  image: ReportAttachment,
  texts: { title: string; filterName: string },
): Promise<boolean> {
  if (!isImageType(image.mime)) throw new Error(`not an image: ${image.mime}`);
  const path = await saveFile({
    title: texts.title,
    defaultPath: saveName(image),
    filters: [{ name: texts.filterName, extensions: PICTURE_EXTENSIONS }],
  });
  if (!path) return false;
  await saveReportImage(path, image.mime, image.base64);
  return true;
}
