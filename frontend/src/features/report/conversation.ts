import { MAX_ATTACHMENTS, type ReportAttachment } from "./attachments";
import type { ReportDraft } from "./draft";
import {
  type Answers,
  afterScreenshots,
  answer,
  asksText,
  type Line,
  type Step,
  type Texts,
} from "./flow";

// What the report screen holds while the singer answers, and every way it changes. Pure, so
// that the whole chat can be walked without a screen.

/** A line of the chat; its key stays the same for as long as the chat shows it. */
export type ShownLine = Line & { key: number };

export interface Conversation {
  step: Step;
  chat: ShownLine[];
  /** The key that the next line gets. */
  nextKey: number;
  answers: Answers;
  /** What is typed for a question that asks for text. */
  input: string;
  images: ReportAttachment[];
  /** What went wrong last, shown above the answers; null when nothing did. */
  problem: string | null;
  sending: boolean;
  /** Without a web service nothing can be sent: the finished report is offered for copying. */
  offline: boolean;
  copied: boolean;
  /** The chat was taken up from a saved draft. */
  restored: boolean;
}

export type ConversationEvent =
  /** The screen opened: from the draft, else from the greeting. */
  | { type: "opened"; draft: ReportDraft | null; greeting: Line[] }
  /** The singer threw the draft away. */
  | { type: "restarted"; greeting: Line[] }
  | { type: "offline"; offline: boolean }
  | { type: "typed"; input: string }
  | { type: "answered"; value: string; texts: Texts }
  | { type: "picturesDone"; texts: Texts }
  | { type: "attached"; image: ReportAttachment }
  | { type: "detached"; index: number }
  | { type: "failed"; problem: string }
  | { type: "sending" }
  | { type: "sent" }
  | { type: "copied" };

export const initialConversation: Conversation = {
  step: "kind",
  chat: [],
  nextKey: 1,
  answers: {},
  input: "",
  images: [],
  problem: null,
  sending: false,
  offline: false,
  copied: false,
  restored: false,
};

function said(state: Conversation, lines: Line[]): Pick<Conversation, "chat" | "nextKey"> {
  const shown = lines.map((line, i) => ({ ...line, key: state.nextKey + i }));
  return { chat: [...state.chat, ...shown], nextKey: state.nextKey + lines.length };
}

/** The chat from a draft, or from the start; pictures are never kept. */
function begun(state: Conversation, draft: ReportDraft | null, greeting: Line[]): Conversation {
  const fresh = { ...state, chat: [], images: [] };
  return {
    ...fresh,
    ...said(fresh, draft?.history ?? greeting),
    step: draft?.step ?? "kind",
    answers: draft?.answers ?? {},
    input: draft?.input ?? "",
    restored: draft !== null,
  };
}

export function converse(state: Conversation, event: ConversationEvent): Conversation {
  switch (event.type) {
    case "opened":
      return begun(
        { ...state, problem: null, sending: false, copied: false },
        event.draft,
        event.greeting,
      );
    case "restarted":
      return begun(state, null, event.greeting);
    case "offline":
      return { ...state, offline: event.offline };
    case "typed":
      return { ...state, input: event.input };
    case "answered": {
      const move = answer(state.step, state.answers, event.value, event.texts);
      if (!move) return state;
      return {
        ...state,
        ...said(state, move.lines),
        answers: move.answers,
        step: move.step,
        input: asksText(state.step) ? "" : state.input,
      };
    }
    case "picturesDone":
      return {
        ...state,
        ...said(state, afterScreenshots(state.images.length, event.texts, state.offline)),
        step: "confirm",
      };
    case "attached":
      return {
        ...state,
        images:
          state.images.length < MAX_ATTACHMENTS ? [...state.images, event.image] : state.images,
        problem: null,
      };
    case "detached":
      return { ...state, images: state.images.filter((_, i) => i !== event.index) };
    case "failed":
      return { ...state, problem: event.problem, sending: false };
    case "sending":
      return { ...state, sending: true, problem: null };
    case "sent":
      return { ...state, sending: false };
    case "copied":
      return { ...state, copied: true };
  }
}
