import { create } from "zustand";
import { auth } from "@/features/auth/store";
import { messageOf } from "@/shared/ipc/bridge";
import { collectSystemInfo, isInShell } from "@/shared/ipc/commands";
import type { SystemInfo } from "@/shared/ipc/records";
import { logToProgram, vantorStudioApi } from "@/shared/service";
import type { ReportAttachment } from "./attachments";
import type { ReportKind } from "./flow";

export {
  attachmentOf,
  attachProblem,
  isImageType,
  MAX_ATTACHMENTS,
  type ReportAttachment,
  safeFileName,
} from "./attachments";
export type { ReportKind } from "./flow";

// Sending a report. A resend after a time-out must not file it twice: the key stays the same
// until the service took the report, or until what is sent changes.

export interface ReportContent {
  kind: ReportKind;
  category?: string;
  subcategory?: string;
  body: string;
  attachments: ReportAttachment[];
}

interface ReportState {
  open: boolean;
  setOpen: (open: boolean) => void;
  /** The receipt of the last report, for the frame's toast. */
  receipt: string | null;
  clearReceipt: () => void;
  /** Resolves with the service's message; rejects with the error as it came. */
  submit: (content: ReportContent) => Promise<string>;
  /** The report as plain text, with everything that a send would carry but the pictures' data. */
  copyText: (content: ReportContent) => Promise<string>;
}

let pending: { content: string; key: string } | null = null;

function newKey(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function")
    return crypto.randomUUID();
  return `report_${Date.now()}_${Math.random().toString(36).slice(2, 10)}`;
}

/** The same content keeps its key until it was accepted. */
export function idempotencyKeyFor(content: ReportContent): string {
  const text = JSON.stringify(content);
  if (pending?.content !== text) pending = { content: text, key: newKey() };
  return pending.key;
}

/** The core's facts, as far as it gave them, and the page's own. */
type ReportFacts = Partial<SystemInfo> & { user_agent: string; locale: string; timezone: string };

async function systemInfo(): Promise<ReportFacts> {
  let info: Partial<SystemInfo> = {
    app_version: "dev",
    os: navigator.platform,
    os_version: "",
    arch: "",
    shell_version: "",
    audio_api: "",
    is_running: false,
    is_rehearsal: false,
  };
  if (isInShell()) {
    try {
      info = { ...info, ...(await collectSystemInfo()) };
    } catch {
      // The report goes without the core's part.
    }
  }
  return {
    ...info,
    user_agent: navigator.userAgent,
    locale: navigator.language,
    timezone: Intl.DateTimeFormat().resolvedOptions().timeZone,
  };
}

/**
 * What a send carries, as text for the makers: the kind and field of the report, its answers, then
 * the program's and the system's facts one per line, and the pictures by name.
 */
export function reportText(content: ReportContent, info: Record<string, unknown>): string {
  const heading = [content.kind, content.category, content.subcategory].filter(Boolean).join(" / ");
  const facts = Object.entries(info).map(([key, value]) => `${key}: ${value ?? "-"}`);
  const pictures = content.attachments.map((a) => a.filename);
  return [
    `[${heading}]`,
    content.body,
    ["[System]", ...facts].join("\n"),
    pictures.length ? ["[Pictures, not copied]", ...pictures].join("\n") : "",
  ]
    .filter(Boolean)
    .join("\n\n");
}

export const useReportStore = create<ReportState>()((set) => ({
  open: false,
  setOpen: (open) => set({ open }),
  receipt: null,
  clearReceipt: () => set({ receipt: null }),
  submit: async (content) => {
    const key = idempotencyKeyFor(content);
    try {
      const answer = (await vantorStudioApi().submitReport({
        ...content,
        system_info: await systemInfo(),
        idempotency_key: key,
      })) as { message?: string };
      pending = null;
      const message = answer?.message ?? "";
      set({ receipt: message, open: false });
      return message;
    } catch (error) {
      const name = error instanceof Error ? error.name : "Error";
      console.warn("[Report] submit failed:", error);
      logToProgram("error", `[report] submit failed: ${name}: ${messageOf(error)}`);
      throw error;
    }
  },
  copyText: async (content) => reportText(content, await systemInfo()),
}));

export const reportSender = () => auth.userName();
