// Images that go with a report or a reply: at most five, each at most 5 MiB, as Base64.

export interface ReportAttachment {
  filename: string;
  mime: string;
  base64: string;
}

export const MAX_ATTACHMENTS = 5;
export const MAX_BYTES = 5 * 1024 * 1024;

export type AttachProblem = "maxAttachments" | "attachmentTooLarge" | "notAnImage" | null;

export function attachProblem(file: Blob, count: number): AttachProblem {
  if (count >= MAX_ATTACHMENTS) return "maxAttachments";
  if (file.size > MAX_BYTES) return "attachmentTooLarge";
  if (file.type && !file.type.startsWith("image/")) return "notAnImage";
  return null;
}

function base64Of(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      const url = String(reader.result);
      resolve(url.slice(url.indexOf(",") + 1));
    };
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

export async function attachmentOf(file: File | Blob): Promise<ReportAttachment> {
  const name = "name" in file && file.name ? file.name : `pasted_${Date.now()}.png`;
  return { filename: name, mime: file.type || "image/png", base64: await base64Of(file) };
}

/** The first image of a paste, if any. */
export function pastedImage(data: DataTransfer | null): File | null {
  for (const item of Array.from(data?.items ?? [])) {
    if (item.kind === "file" && item.type.startsWith("image/")) return item.getAsFile();
  }
  return null;
}

/**
 * The image on the system clipboard, read during a paste whose event carried none: the
 * web view of this platform hands a pasted picture only to the asynchronous clipboard.
 */
export async function clipboardImage(): Promise<Blob | null> {
  try {
    for (const item of (await navigator.clipboard?.read?.()) ?? []) {
      const type = item.types.find((t) => t.startsWith("image/"));
      if (type) return await item.getType(type);
    }
  } catch (error) {
    console.warn("[report] the clipboard could not be read:", error);
  }
  return null;
}

/** Only image types may be drawn; anything else the service sends is not shown at all. */
export const isImageType = (mime: string) => /^image\/[a-z0-9.+-]+$/i.test(mime);

/** A name to save under: its last path segment, without characters a file name cannot hold. */
export function safeFileName(name: string): string {
  const base = name.split(/[\\/]/).pop() ?? "";
  const printable = Array.from(base, (c) => (c.charCodeAt(0) < 0x20 ? "_" : c)).join("");
  const cleaned = printable.replace(/[<>:"|?*]/g, "_").replace(/^\.+/, "");
  return cleaned || "image";
}
