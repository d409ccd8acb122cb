import { readJson, removeKey, writeJson } from "@/shared/storage/local";
import { type Answers, isStep, type Line, type Step } from "./flow";

// A report being written survives closing the screen for a week; its pictures do not.

export const DRAFT_KEY = "vantor.report_draft";
const LIFETIME_MS = 604_800_000;

export interface ReportDraft {
  step: Step;
  history: Line[];
  answers: Answers;
  input: string;
  saved_at: number;
}

/** The stored draft when it is worth restoring; one older than a week is removed. */
export function readDraft(now = Date.now()): ReportDraft | null {
  const v = readJson(DRAFT_KEY) as Partial<ReportDraft> | undefined;
  if (!v || typeof v.saved_at !== "number" || !Array.isArray(v.history)) return null;
  if (now - v.saved_at > LIFETIME_MS) {
    removeKey(DRAFT_KEY);
    return null;
  }
  const answers = v.answers ?? {};
  if (!answers.kind && !(v.input ?? "").trim()) return null;
  return {
    step: isStep(v.step) ? v.step : "kind",
    history: v.history,
    answers,
    input: v.input ?? "",
    saved_at: v.saved_at,
  };
}

export function writeDraft(draft: Omit<ReportDraft, "saved_at">): void {
  if (!draft.answers.kind && !draft.input.trim()) return;
  writeJson(DRAFT_KEY, { ...draft, saved_at: Date.now() });
}

export const clearDraft = () => removeKey(DRAFT_KEY);
