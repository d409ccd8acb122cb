import { useEffect, useRef, useState } from "react";
import { translate, useTranslation } from "@/shared/i18n";
import { loadOnlineSettings } from "@/shared/service";
import { Button, ImageFileButton, TitledDialog } from "@/shared/ui";
import {
  attachmentOf,
  attachProblem,
  clipboardImage,
  isImageType,
  MAX_ATTACHMENTS,
  pastedImage,
  type ReportAttachment,
} from "./attachments";
import { clearDraft, type ReportDraft, readDraft, writeDraft } from "./draft";
import {
  type Answers,
  afterScreenshots,
  answer,
  asksText,
  choicesOf,
  type Line,
  reportBody,
  type Step,
} from "./flow";
import { reportSender, useReportStore } from "./store";

let lineSerial = 0;
/** Each line keeps one key for as long as the chat shows it. */
const keyed = (lines: Line[]) => lines.map((line) => ({ ...line, key: ++lineSerial }));

/** The text a failed submission shows. */
function failureText(error: unknown): string {
  const name = (error as { name?: string })?.name;
  const detail =
    error instanceof TypeError
      ? translate("report:errors.networkError")
      : name === "AbortError" || name === "TimeoutError"
        ? translate("report:errors.timeoutError")
        : error instanceof Error
          ? error.message
          : String(error);
  return translate("report:errors.submitFailed", { detail });
}

function greeting(): Line[] {
  const name = reportSender();
  return [
    {
      role: "bot",
      text: name
        ? translate("report:greeting.withName", { name })
        : translate("report:greeting.withoutName"),
    },
    { role: "bot", text: translate("report:greeting.askKind") },
  ];
}

/** The report as a guided chat: what kind, then that kind's questions, pictures, and send. */
export function ReportDialog() {
  const { t } = useTranslation("report");
  const open = useReportStore((s) => s.open);
  const [step, setStep] = useState<Step>("kind");
  const [chat, setChat] = useState<(Line & { key: number })[]>([]);
  const [answers, setAnswers] = useState<Answers>({});
  const [input, setInput] = useState("");
  const [images, setImages] = useState<ReportAttachment[]>([]);
  const [problem, setProblem] = useState<string | null>(null);
  const [sending, setSending] = useState(false);
  // Without a web service nothing can be sent: said before the first question, and the finished
  // report is offered for copying instead.
  const [offline, setOffline] = useState(false);
  const [copied, setCopied] = useState(false);
  const chatList = useRef<HTMLOListElement>(null);
  // biome-ignore lint/correctness/useExhaustiveDependencies: every new line scrolls to the newest
  useEffect(() => {
    const list = chatList.current;
    if (list) list.scrollTop = list.scrollHeight;
  }, [chat]);
  const say = (...lines: Line[]) => setChat((c) => [...c, ...keyed(lines)]);

  const [restored, setRestored] = useState(false);
  const start = (draft: ReportDraft | null) => {
    setStep(draft?.step ?? "kind");
    setChat(keyed(draft?.history ?? greeting()));
    setAnswers(draft?.answers ?? {});
    setInput(draft?.input ?? "");
    setRestored(draft !== null);
    setImages([]);
  };
  const startRef = useRef(start);
  startRef.current = start;
  useEffect(() => {
    if (!open) return;
    setProblem(null);
    setSending(false);
    setCopied(false);
    startRef.current(readDraft());
    let current = true;
    void loadOnlineSettings().then((settings) => current && setOffline(!settings.webServiceUrl));
    return () => {
      current = false;
    };
  }, [open]);
  useEffect(() => {
    if (!open) return;
    writeDraft({ step, history: chat.map(({ role, text }) => ({ role, text })), answers, input });
  }, [open, step, chat, answers, input]);

  const attach = async (file: Blob | null) => {
    if (!file) return;
    const why = attachProblem(file, images.length);
    if (why) {
      setProblem(t(`errors.${why}`, { max: MAX_ATTACHMENTS }));
      return;
    }
    const made = await attachmentOf(file);
    setImages((list) => (list.length < MAX_ATTACHMENTS ? [...list, made] : list));
    setProblem(null);
  };
  const attachRef = useRef(attach);
  attachRef.current = attach;
  useEffect(() => {
    if (!open) return;
    const onPaste = (event: ClipboardEvent) => {
      const image = pastedImage(event.clipboardData);
      const text = event.clipboardData?.types.includes("text/plain");
      if (image) {
        event.preventDefault();
        void attachRef.current(image);
      } else if (!text) {
        event.preventDefault();
        void clipboardImage().then((blob) => attachRef.current(blob));
      }
    };
    window.addEventListener("paste", onPaste);
    return () => window.removeEventListener("paste", onPaste);
  }, [open]);

  const take = (value: string) => {
    const move = answer(step, answers, value, t);
    if (!move) return;
    setAnswers(move.answers);
    setStep(move.step);
    say(...move.lines);
    if (asksText(step)) setInput("");
  };
  const next = () => {
    say(...afterScreenshots(images.length, t, offline));
    setStep("confirm");
  };
  const submit = async () => {
    setSending(true);
    setProblem(null);
    const { kind = "other", category, subcategory } = answers;
    try {
      await useReportStore.getState().submit({
        kind,
        category,
        subcategory,
        body: reportBody(answers, t),
        attachments: images,
      });
      clearDraft();
    } catch (error) {
      setProblem(failureText(error));
    } finally {
      setSending(false);
    }
  };
  const close = () => useReportStore.getState().setOpen(false);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(reportBody(answers, t));
      setCopied(true);
    } catch (error) {
      // The thread stays selectable for copying by hand.
      setProblem(error instanceof Error ? error.message : String(error));
    }
  };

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
      {/* The thread can be selected and copied, the singer's own answers too. */}
      <ol ref={chatList} className="flex min-h-0 flex-1 select-text flex-col gap-2 overflow-y-auto">
        {chat.map((line) => (
          <li
            key={line.key}
            className={`max-w-[80%] whitespace-pre-wrap rounded-xl px-3 py-2 text-sm ${line.role === "bot" ? "self-start bg-slate-100 text-slate-800" : "self-end bg-primary text-white"}`}
          >
            {line.text}
          </li>
        ))}
      </ol>
      {restored && (
        <div className="flex items-center gap-2 rounded-lg bg-amber-50 p-2 text-xs text-amber-800">
          <span className="flex-1">{t("draftBanner.message")}</span>
          <Button
            tone="plain"
            onClick={() => {
              clearDraft();
              start(null);
            }}
          >
            {t("draftBanner.restart")}
          </Button>
        </div>
      )}
      {problem && (
        <p data-testid="report-error" className="text-xs text-red-600">
          {problem}
        </p>
      )}
      {choicesOf(step) && (
        <div className={step === "kind" ? "grid grid-cols-2 gap-2" : "flex flex-wrap gap-2"}>
          {choicesOf(step)?.map((c) => (
            <Button
              key={c.value}
              tone="plain"
              testId={`report-choice-${c.value}`}
              onClick={() => take(c.value)}
            >
              {t(c.label)}
            </Button>
          ))}
        </div>
      )}
      {asksText(step) && (
        <div className="flex flex-col gap-1">
          <textarea
            data-testid="report-text"
            rows={3}
            value={input}
            placeholder={t("textInput.placeholderDefault")}
            onChange={(e) => setInput(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) take(input);
            }}
            className="rounded-lg border border-slate-200 px-3 py-2 text-sm"
          />
          <div className="flex items-center justify-between">
            <span className="text-[11px] text-slate-400">
              {t("textInput.hintSubmit")}
              {step === "other_detail" && t("textInput.charCount", { count: input.length })}
            </span>
            <Button
              tone="primary"
              testId="report-text-send"
              disabled={!input.trim()}
              onClick={() => take(input)}
            >
              {t("textInput.submit")}
            </Button>
          </div>
        </div>
      )}
      {(step === "screenshot" || step === "confirm") && images.length > 0 && (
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
              {step === "screenshot" && (
                <button
                  type="button"
                  aria-label={t("screenshot.remove")}
                  onClick={() => setImages(images.filter((_, j) => j !== i))}
                  className="absolute -top-1 -right-1 rounded-full bg-slate-700 px-1 text-[11px] text-white"
                >
                  ✕
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      {step === "screenshot" && (
        // A field, so that the web view hands it the keyboard's paste; nothing typed stays.
        <textarea
          data-testid="report-paste"
          rows={2}
          value=""
          onChange={() => {}}
          ref={(box) => box?.focus()}
          placeholder={t("bot.askScreenshot2")}
          className="resize-none rounded-lg border border-dashed border-slate-300 px-3 py-3 text-center text-xs text-slate-500 outline-none focus:border-primary"
        />
      )}
      {step === "screenshot" && (
        <div className="flex items-center gap-2">
          <ImageFileButton
            onFile={(file) => void attach(file)}
            disabled={images.length >= MAX_ATTACHMENTS}
          >
            {t("screenshot.attachButton", { count: images.length, max: MAX_ATTACHMENTS })}
          </ImageFileButton>
          <span className="flex-1 text-[11px] text-slate-400">{t("screenshot.hint")}</span>
          <Button tone="primary" testId="report-next" onClick={next}>
            {t("screenshot.next")}
          </Button>
        </div>
      )}
      {step === "confirm" && (
        <div className="flex justify-end gap-2">
          <Button tone="plain" onClick={close}>
            {t("confirm.cancel")}
          </Button>
          {offline ? (
            <Button tone="primary" testId="report-copy" onClick={() => void copy()}>
              {copied ? `✓ ${t("offline.copied")}` : t("offline.copy")}
            </Button>
          ) : (
            <Button
              tone="primary"
              testId="report-submit"
              disabled={sending}
              onClick={() => void submit()}
            >
              {sending ? t("confirm.submitting") : t("confirm.submit")}
            </Button>
          )}
        </div>
      )}
    </TitledDialog>
  );
}
