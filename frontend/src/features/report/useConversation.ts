import { useEffect, useReducer, useRef } from "react";
import { translate, useTranslation } from "@/shared/i18n";
import { loadOnlineSettings } from "@/shared/service";
import {
  attachmentOf,
  attachProblem,
  clipboardImage,
  MAX_ATTACHMENTS,
  pastedImage,
} from "./attachments";
import { converse, initialConversation } from "./conversation";
import { clearDraft, readDraft, writeDraft } from "./draft";
import { type Line, reportBody } from "./flow";
import { reportSender, useReportStore } from "./store";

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

/**
 * The report screen's conversation while it is open: taken up from the draft on opening, saved
 * as it goes, fed by pictures pasted anywhere in the window, and sent or copied at the end.
 */
export function useConversation(open: boolean) {
  const { t } = useTranslation("report");
  const [state, dispatch] = useReducer(converse, initialConversation);
  const current = useRef(state);
  current.current = state;

  useEffect(() => {
    if (!open) return;
    dispatch({ type: "opened", draft: readDraft(), greeting: greeting() });
    let live = true;
    void loadOnlineSettings().then(
      (settings) => live && dispatch({ type: "offline", offline: !settings.webServiceUrl }),
    );
    return () => {
      live = false;
    };
  }, [open]);

  const { step, chat, answers, input } = state;
  useEffect(() => {
    if (!open) return;
    writeDraft({ step, history: chat.map(({ role, text }) => ({ role, text })), answers, input });
  }, [open, step, chat, answers, input]);

  const attach = async (file: Blob | null) => {
    if (!file) return;
    const why = attachProblem(file, current.current.images.length);
    if (why) {
      dispatch({ type: "failed", problem: t(`errors.${why}`, { max: MAX_ATTACHMENTS }) });
      return;
    }
    dispatch({ type: "attached", image: await attachmentOf(file) });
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

  /** What Send carries, and what Copy copies. */
  const content = () => {
    const { kind = "other", category, subcategory } = answers;
    return { kind, category, subcategory, body: reportBody(answers, t), attachments: state.images };
  };
  const submit = async () => {
    dispatch({ type: "sending" });
    try {
      await useReportStore.getState().submit(content());
      clearDraft();
      dispatch({ type: "sent" });
    } catch (error) {
      dispatch({ type: "failed", problem: failureText(error) });
    }
  };
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(await useReportStore.getState().copyText(content()));
      dispatch({ type: "copied" });
    } catch (error) {
      // The thread stays selectable for copying by hand.
      dispatch({ type: "failed", problem: error instanceof Error ? error.message : String(error) });
    }
  };

  return {
    state,
    take: (value: string) => dispatch({ type: "answered", value, texts: t }),
    type: (value: string) => dispatch({ type: "typed", input: value }),
    restart: () => {
      clearDraft();
      dispatch({ type: "restarted", greeting: greeting() });
    },
    attach: (file: Blob | null) => void attach(file),
    detach: (index: number) => dispatch({ type: "detached", index }),
    picturesDone: () => dispatch({ type: "picturesDone", texts: t }),
    submit: () => void submit(),
    copy: () => void copy(),
  };
}

export type ReportConversation = ReturnType<typeof useConversation>;
