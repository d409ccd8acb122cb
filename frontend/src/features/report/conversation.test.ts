import { describe, expect, it } from "vitest";
import { MAX_ATTACHMENTS } from "./attachments";
import {
  type Conversation,
  type ConversationEvent,
  converse,
  initialConversation,
} from "./conversation";
import type { Line, Texts } from "./flow";

// The keys themselves stand in for the texts: what is said can be read off the chat.
const texts: Texts = (key, values) => (values ? `${key} ${JSON.stringify(values)}` : key);
const greeting: Line[] = [{ role: "bot", text: "hello" }];
const image = (n: number) => ({ filename: `${n}.png`, mime: "image/png", base64: `AAA${n}` });

const run = (events: ConversationEvent[], from: Conversation = initialConversation) =>
  events.reduce(converse, from);

describe("the report's conversation", () => {
  it("walks from the greeting through a question and the pictures to the confirmation", () => {
    const asked = run([
      { type: "opened", draft: null, greeting },
      { type: "offline", offline: true },
      { type: "answered", value: "other", texts },
      { type: "typed", input: "  The tuner jumps  " },
    ]);
    expect(asked.step).toBe("other_detail");
    const answered = converse(asked, { type: "answered", value: asked.input, texts });
    expect(answered.step).toBe("screenshot");
    expect(answered.answers).toMatchObject({ kind: "other", detail: "The tuner jumps" });
    expect(answered.input).toBe("");
    const done = converse(answered, { type: "picturesDone", texts });
    expect(done.step).toBe("confirm");
    // Every line keeps a key of its own, and the offline end is said.
    const keys = done.chat.map((line) => line.key);
    expect(new Set(keys).size).toBe(keys.length);
    expect(done.chat[0]?.text).toBe("hello");
    expect(done.chat.at(-1)?.text).toMatch(/offline/);
  });

  it("ignores an answer the step cannot take, and keeps the text typed for a choice", () => {
    const opened = run([
      { type: "opened", draft: null, greeting },
      { type: "typed", input: "kept" },
    ]);
    expect(converse(opened, { type: "answered", value: "nonsense", texts })).toBe(opened);
    expect(converse(opened, { type: "answered", value: "bug", texts }).input).toBe("kept");
  });

  it("takes a draft up, and starts afresh without its pictures when told to", () => {
    const draft = {
      step: "other_detail" as const,
      history: [{ role: "bot" as const, text: "before" }],
      answers: { kind: "other" as const },
      input: "half",
      saved_at: 0,
    };
    const restored = run([
      { type: "failed", problem: "old" },
      { type: "opened", draft, greeting },
    ]);
    expect(restored).toMatchObject({
      step: "other_detail",
      input: "half",
      restored: true,
      problem: null,
    });
    const withImage = converse(restored, { type: "attached", image: image(1) });
    const fresh = converse(withImage, { type: "restarted", greeting });
    expect(fresh).toMatchObject({
      step: "kind",
      answers: {},
      input: "",
      images: [],
      restored: false,
    });
    expect(fresh.chat.map((line) => line.text)).toEqual(["hello"]);
  });

  it("holds at most the allowed pictures and removes the one asked", () => {
    const full = run(
      Array.from({ length: MAX_ATTACHMENTS + 1 }, (_, n) => ({
        type: "attached" as const,
        image: image(n),
      })),
      { ...initialConversation, problem: "too large" },
    );
    expect(full.images).toHaveLength(MAX_ATTACHMENTS);
    expect(full.problem).toBeNull();
    expect(converse(full, { type: "detached", index: 1 }).images.map((i) => i.filename)).toEqual([
      "0.png",
      "2.png",
      "3.png",
      "4.png",
    ]);
  });

  it("ends a send as it went: the problem shown after a failure, none after a resend", () => {
    const failed = run([{ type: "sending" }, { type: "failed", problem: "timed out" }]);
    expect(failed).toMatchObject({ sending: false, problem: "timed out" });
    const resent = converse(failed, { type: "sending" });
    expect(resent).toMatchObject({ sending: true, problem: null });
    expect(converse(resent, { type: "sent" }).sending).toBe(false);
  });
});
