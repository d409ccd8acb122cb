import { describe, expect, it } from "vitest";
import { DRAFT_KEY, readDraft, writeDraft } from "./draft";

describe("the report draft", () => {
  it("comes back within a week when something was chosen or typed, and not after", () => {
    writeDraft({ step: "kind", history: [], answers: {}, input: " " });
    expect(localStorage.getItem(DRAFT_KEY)).toBeNull();
    writeDraft({
      step: "other_detail",
      history: [{ role: "bot", text: "?" }],
      answers: { kind: "bug" },
      input: "it",
    });
    const saved = readDraft();
    expect(saved).toMatchObject({ step: "other_detail", answers: { kind: "bug" }, input: "it" });
    expect(readDraft((saved?.saved_at ?? 0) + 604_800_001)).toBeNull();
    expect(localStorage.getItem(DRAFT_KEY)).toBeNull();
  });
});
