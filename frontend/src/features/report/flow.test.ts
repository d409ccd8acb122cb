import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation, translate } from "@/shared/i18n";
import { type Answers, answer, reportBody, type Step, type Texts } from "./flow";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const t: Texts = (key, values) => translate(`report:${key}`, values);

/** Walks the chat with the given answers and returns where it ends. */
function walk(...given: string[]): { step: Step; answers: Answers; asked: string[] } {
  let step: Step = "kind";
  let answers: Answers = {};
  const asked: string[] = [];
  for (const value of given) {
    const move = answer(step, answers, value, t);
    if (!move) throw new Error(`${step} refused ${value}`);
    ({ step, answers } = move);
    asked.push(...move.lines.filter((l) => l.role === "bot").map((l) => l.text));
  }
  return { step, answers, asked };
}

describe("the report's questions", () => {
  it.each([
    ["a bug", ["bug", "voice", "a", "b", "c"], { trigger: "a", observed: "b", expected: "c" }],
    [
      "a freeze with its message",
      ["error_freeze", "bgm", "a", "yes", "yes", "boom"],
      { freeze: "yes", errorMsg: "boom" },
    ],
    ["an error without a message", ["error_freeze", "bgm", "a", "no", "no"], { errorMsgYN: "no" }],
    [
      "an improvement",
      ["improvement", "mixer", "shortcuts", "more keys"],
      { subcategory: "Shortcuts", detail: "more keys" },
    ],
    ["another request", ["other", "  a theme  "], { detail: "a theme" }],
  ])("lead %s through its branch to the pictures", async (_, given, expected) => {
    await changeLanguage("en");
    const end = walk(...given);
    expect(end.step).toBe("screenshot");
    expect(end.answers).toMatchObject(expected);
    expect(end.asked.slice(-1)[0]).toBe(t("bot.askScreenshot2"));
  });

  it("keeps the area as the label shown and names it in the next question", async () => {
    await changeLanguage("en");
    const end = walk("improvement", "uiUx");
    expect(end.answers.category).toBe("UI / usability");
    expect(end.asked.at(-1)).toBe('Which part of "UI / usability"?');
  });

  it("refuses a blank text, an unknown choice, and a new kind clears the old answers", async () => {
    await changeLanguage("en");
    expect(answer("bug_trigger", { kind: "bug" }, "   ", t)).toBeNull();
    expect(answer("bug_category", { kind: "bug" }, "nowhere", t)).toBeNull();
    expect(answer("kind", { kind: "bug", trigger: "x" }, "other", t)?.answers).toEqual({
      kind: "other",
    });
  });
});

describe("the report's text", () => {
  it("puts a bug's four blocks in order, one empty line apart", async () => {
    await changeLanguage("en");
    const { answers } = walk("bug", "voice", "sing", "meter stops", "keeps moving");
    expect(reportBody(answers, t).split("\n\n")).toEqual([
      "[Area] Audio (output / input)",
      "[Steps to reproduce]\nsing",
      "[Symptom]\nmeter stops",
      "[Expected behavior]\nkeeps moving",
    ]);
  });

  it("says in Japanese that an error came without a message, and carries one when given", async () => {
    await changeLanguage("ja");
    const without = reportBody(walk("error_freeze", "bgm", "再生", "no", "no").answers, t);
    expect(without).toContain("【フリーズ】いいえ");
    expect(without).toContain("【エラーメッセージ】なし");
    const withIt = reportBody(walk("error_freeze", "bgm", "再生", "yes", "yes", "E42").answers, t);
    expect(withIt).toContain("【エラーメッセージ】\nE42");
    expect(withIt).not.toContain("なし");
  });
});
