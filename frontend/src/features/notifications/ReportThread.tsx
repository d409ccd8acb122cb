import { useEffect, useRef, useState } from "react";
import {
  attachmentOf,
  attachProblem,
  isImageType,
  MAX_ATTACHMENTS,
  type ReportAttachment,
} from "@/features/report/store";
import { currentLanguage, useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { vantorStudioApi } from "@/shared/service";
import { Button, ImageFileButton, LAYER, TitledDialog } from "@/shared/ui";
import { useDialogStack, useEscapeToClose } from "@/shared/ui/dialog/useDialogStack";
import { saveImage } from "./saveImage";

// One report's conversation with the support desk. Attachments come from the service: they are
// drawn only when their type is an image type, and only as <img>.

interface ReportMessage {
  public_id: string;
  sender: string;
  body: string;
  attachments?: ReportAttachment[];
  created_at: string;
}

const REPLY_MAX = 5_000;
const shortId = (id: string) => id.replaceAll("-", "").slice(0, 8);
/** Month and day, hour and minute: in Japanese form for Japanese, else the system's. */
export function messageTime(text: string): string {
  const at = new Date(text);
  if (Number.isNaN(at.getTime())) return "";
  return at.toLocaleString(currentLanguage() === "ja" ? "ja-JP" : undefined, {
    month: "numeric",
    day: "numeric",
    hour: "2-digit",
    minute: "2-digit",
  });
}

const imageUrl = (a: ReportAttachment) => `data:${a.mime};base64,${a.base64}`;

function ImageViewer({ image, onClose }: { image: ReportAttachment; onClose: () => void }) {
  const { t } = useTranslation("notifications");
  const [saveProblem, setSaveProblem] = useState<string | null>(null);
  const save = () => {
    setSaveProblem(null);
    saveImage(image, { title: t("viewer.saveTitle"), filterName: t("viewer.filterName") }).catch(
      (error: unknown) => {
        console.warn("[ReportThread] save error:", error);
        setSaveProblem(t("viewer.saveFailed", { detail: messageOf(error) }));
      },
    );
  };
  // In the dialog stack, so that Escape closes the picture and leaves the thread beneath open.
  useEscapeToClose(true, useDialogStack(true), onClose);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: a click beside the picture closes it; Escape does too
    // biome-ignore lint/a11y/useKeyWithClickEvents: Escape is heard on the window
    <div
      className="fixed inset-0 flex items-center justify-center bg-black/80 p-8"
      style={{ zIndex: LAYER.dialog + 1 }}
      onClick={(e) => e.target === e.currentTarget && onClose()}
    >
      <img alt={image.filename} src={imageUrl(image)} className="max-h-full max-w-full rounded" />
      <div className="absolute top-4 right-4 flex items-center gap-4 text-white">
        {saveProblem && (
          <span data-testid="image-save-error" className="text-xs text-red-300">
            {saveProblem}
          </span>
        )}
        <button type="button" data-testid="image-save" onClick={save}>
          ⤓ {t("viewer.save")}
        </button>
        <button type="button" onClick={onClose}>
          ✕ {t("viewer.close")}
        </button>
      </div>
    </div>
  );
}

/** The conversation about report `id` in its own dialog above the notification panel. */
export function ReportThread({
  id,
  title,
  onClose,
}: {
  id: string | null;
  title?: string;
  onClose: () => void;
}) {
  const { t } = useTranslation("notifications");
  return (
    <TitledDialog
      open={id !== null}
      onClose={onClose}
      name="report_thread"
      defaultWidth={480}
      defaultHeight={560}
      minWidth={340}
      minHeight={360}
      title={`${t("thread.title")} #${shortId(id ?? "")}`}
      closeLabel={t("panel.close")}
      testId="report-thread"
    >
      {id !== null && <Conversation key={id} id={id} title={title} />}
    </TitledDialog>
  );
}

/** The messages of report `id`, loaded afresh for each report. */
function useMessages(id: string) {
  const [messages, setMessages] = useState<ReportMessage[] | null>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    let live = true;
    setMessages(null);
    setFailed(false);
    vantorStudioApi()
      .listReportMessages(id)
      .then(
        (list) => live && setMessages(list as ReportMessage[]),
        (error: unknown) => {
          console.warn("[ReportThread] load error:", error);
          if (live) setFailed(true);
        },
      );
    return () => {
      live = false;
    };
  }, [id]);
  const added = (made: ReportMessage) => setMessages((list) => [...(list ?? []), made]);
  return { messages, failed, added };
}

function Conversation({ id, title }: { id: string; title?: string }) {
  const { messages, failed, added } = useMessages(id);
  const [viewing, setViewing] = useState<ReportAttachment | null>(null);
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-2">
      {title && <p className="text-xs text-slate-500">{title}</p>}
      <Messages messages={messages} failed={failed} onView={setViewing} />
      <ReplyBox id={id} onSent={added} />
      {viewing && <ImageViewer image={viewing} onClose={() => setViewing(null)} />}
    </div>
  );
}

/** The thread so far, its pictures as buttons that show them large. */
function Messages({
  messages,
  failed,
  onView,
}: {
  messages: ReportMessage[] | null;
  failed: boolean;
  onView: (image: ReportAttachment) => void;
}) {
  const { t } = useTranslation("notifications");
  const list = useRef<HTMLOListElement>(null);
  // The newest message stays in view as messages arrive.
  useEffect(() => {
    if (messages && list.current) list.current.scrollTop = list.current.scrollHeight;
  }, [messages]);
  return (
    <ol ref={list} className="flex min-h-0 flex-1 flex-col gap-2 overflow-y-auto">
      {messages === null && !failed && (
        <li className="text-sm text-slate-400">{t("thread.loading")}</li>
      )}
      {failed && <li className="text-sm text-red-600">{t("thread.loadError")}</li>}
      {messages?.length === 0 && <li className="text-sm text-slate-400">{t("thread.empty")}</li>}
      {messages?.map((m) => (
        <li key={m.public_id} className="rounded-lg bg-slate-50 p-2 text-sm">
          {m.body && <p className="whitespace-pre-wrap">{m.body}</p>}
          <div className="flex gap-1">
            {(m.attachments ?? [])
              .filter((a) => isImageType(a.mime))
              .map((a) => (
                <button
                  type="button"
                  key={a.base64.slice(-24)}
                  data-testid="thread-image"
                  onClick={() => onView(a)}
                >
                  <img
                    alt={a.filename}
                    src={imageUrl(a)}
                    className="size-12 rounded object-cover"
                  />
                </button>
              ))}
          </div>
          <p className="text-[11px] text-slate-400">
            {m.sender === "admin" ? t("thread.adminLabel") : t("thread.youLabel")} ·{" "}
            {messageTime(m.created_at)}
          </p>
        </li>
      ))}
    </ol>
  );
}

/** The reply being written, with its pictures; a failed send keeps both. */
function ReplyBox({ id, onSent }: { id: string; onSent: (made: ReportMessage) => void }) {
  const { t } = useTranslation("notifications");
  const [reply, setReply] = useState("");
  const [sending, setSending] = useState(false);
  const [sendFailed, setSendFailed] = useState(false);
  const [attached, setAttached] = useState<ReportAttachment[]>([]);
  const [attachNote, setAttachNote] = useState<string | null>(null);
  const attach = async (file: File | null) => {
    if (!file) return;
    const problem = attachProblem(file, attached.length);
    if (problem === "maxAttachments")
      return setAttachNote(t("thread.maxAttachments", { max: MAX_ATTACHMENTS }));
    if (problem) return setAttachNote(t("thread.attachmentTooLarge"));
    const attachment = await attachmentOf(file);
    setAttached((list) => [...list, attachment]);
    setAttachNote(null);
  };
  const send = async () => {
    setSending(true);
    setSendFailed(false);
    try {
      const made = (await vantorStudioApi().postReportMessage(
        id,
        reply.trim(),
        attached,
      )) as ReportMessage;
      onSent(made);
      setReply("");
      setAttached([]);
    } catch (error) {
      console.warn("[ReportThread] send error:", error);
      setSendFailed(true);
    } finally {
      setSending(false);
    }
  };
  return (
    <>
      {sendFailed && <p className="text-xs text-red-600">{t("thread.sendError")}</p>}
      {attachNote && <p className="text-xs text-amber-600">{attachNote}</p>}
      {attached.length > 0 && (
        <div className="flex gap-1">
          {attached.map((a) => (
            <span key={a.base64.slice(-24)} className="relative">
              <img alt={a.filename} src={imageUrl(a)} className="size-12 rounded object-cover" />
              <button
                type="button"
                title={t("thread.removeAttachment")}
                onClick={() => setAttached((list) => list.filter((x) => x !== a))}
                className="absolute -top-1 -right-1 rounded-full bg-slate-700 px-1 text-[11px] text-white"
              >
                ✕
              </button>
            </span>
          ))}
        </div>
      )}
      <div className="flex gap-2">
        <textarea
          rows={2}
          maxLength={REPLY_MAX}
          value={reply}
          placeholder={t("thread.replyPlaceholder")}
          onChange={(e) => setReply(e.target.value)}
          className="flex-1 rounded-lg border border-slate-200 px-3 py-2 text-sm"
        />
        <ImageFileButton
          onFile={(file) => void attach(file)}
          disabled={attached.length >= MAX_ATTACHMENTS}
          title={t("thread.attachImage")}
        >
          🖼
        </ImageFileButton>
        <Button
          tone="primary"
          disabled={sending || (!reply.trim() && attached.length === 0)}
          onClick={() => void send()}
        >
          {sending ? t("thread.sending") : t("thread.send")}
        </Button>
      </div>
    </>
  );
}
