// The report's guided chat as steps: each answer moves to the next question of the chosen
// kind, until the pictures and the confirmation that every kind ends with.

export type ReportKind = "bug" | "error_freeze" | "improvement" | "other";

export type Step =
  | "kind"
  | "bug_category"
  | "err_category"
  | "imp_category"
  | "imp_subcategory"
  | "bug_trigger"
  | "bug_observed"
  | "bug_expected"
  | "err_trigger"
  | "err_freeze"
  | "err_message_yn"
  | "err_message_body"
  | "imp_detail"
  | "other_detail"
  | "screenshot"
  | "confirm";

export interface Answers {
  kind?: ReportKind;
  category?: string;
  subcategory?: string;
  trigger?: string;
  observed?: string;
  expected?: string;
  freeze?: "yes" | "no";
  errorMsgYN?: "yes" | "no";
  errorMsg?: string;
  detail?: string;
}

export interface Line {
  role: "bot" | "user";
  text: string;
}

/** Looks a key of the "report" texts up, with its values. */
export type Texts = (key: string, values?: Record<string, unknown>) => string;

export interface Choice {
  value: string;
  label: ChoiceLabel;
}

/** The text key of each button: a kind of report, or a name of one of the lists below. */
type ChoiceLabel =
  | `kind.${"bug" | "errorFreeze" | "improvement" | "other"}`
  | `category.${(typeof AREA_NAMES)[number]}`
  | `impCategory.${(typeof IMPROVEMENT_AREA_NAMES)[number]}`
  | `impSubcategory.${(typeof IMPROVEMENT_KIND_NAMES)[number]}`
  | `userReply.${(typeof YES_NO_NAMES)[number]}`;

const KINDS: Choice[] = [
  { value: "bug", label: "kind.bug" },
  { value: "error_freeze", label: "kind.errorFreeze" },
  { value: "improvement", label: "kind.improvement" },
  { value: "other", label: "kind.other" },
];
const listed = <G extends string, N extends string>(group: G, names: readonly N[]) =>
  names.map((value) => ({ value, label: `${group}.${value}` as const }));
const AREA_NAMES = [
  "voice",
  "bgm",
  "youtube",
  "melodex",
  "setlist",
  "plugin",
  "audioSettings",
  "account",
  "uiGeneral",
  "other",
] as const;
const AREAS: Choice[] = listed("category", AREA_NAMES);
const IMPROVEMENT_AREA_NAMES = [
  "mixer",
  "melodex",
  "setlist",
  "plugin",
  "youtube",
  "streamingApp",
  "uiUx",
  "accountFriend",
  "other",
] as const;
const IMPROVEMENT_AREAS: Choice[] = listed("impCategory", IMPROVEMENT_AREA_NAMES);
const IMPROVEMENT_KIND_NAMES = [
  "newFeature",
  "improveExisting",
  "appearance",
  "simplifyOperation",
  "shortcuts",
  "other",
] as const;
const IMPROVEMENT_KINDS: Choice[] = listed("impSubcategory", IMPROVEMENT_KIND_NAMES);
const YES_NO_NAMES = ["yes", "no"] as const;
const YES_NO: Choice[] = listed("userReply", YES_NO_NAMES);

const CHOICES: Partial<Record<Step, Choice[]>> = {
  kind: KINDS,
  bug_category: AREAS,
  err_category: AREAS,
  imp_category: IMPROVEMENT_AREAS,
  imp_subcategory: IMPROVEMENT_KINDS,
  err_freeze: YES_NO,
  err_message_yn: YES_NO,
};

const TEXT_STEPS: Step[] = [
  "bug_trigger",
  "bug_observed",
  "bug_expected",
  "err_trigger",
  "err_message_body",
  "imp_detail",
  "other_detail",
];

/** The buttons a step offers, or null where it asks for text or is no question. */
export const choicesOf = (step: Step): Choice[] | null => CHOICES[step] ?? null;
export const asksText = (step: Step): boolean => TEXT_STEPS.includes(step);
export const isStep = (name: unknown): name is Step =>
  name === "screenshot" ||
  name === "confirm" ||
  CHOICES[name as Step] !== undefined ||
  TEXT_STEPS.includes(name as Step);

/** The bot's questions and answers. */
type BotLine = `bot.${
  | `ask${"Bug" | "Err"}Trigger`
  | `askBug${"Observed" | "Expected"}`
  | `askErrorMessage${"" | "YN"}`
  | `ask${"Field" | "Freeze" | "Subcategory" | "ImprovementDetail" | "OtherDetail"}`
  | `askScreenshot${1 | 2}`
  | "sorryForTrouble"
  | "thanksForImprovement"}`;

export interface Move {
  step: Step;
  answers: Answers;
  /** The lines to add to the chat: the echo of the answer, then the next question. */
  lines: Line[];
}

/**
 * Takes one answer: a choice's value on a step with buttons, the trimmed text on a text step.
 * Returns null for an answer the step cannot take.
 */
export function answer(step: Step, answers: Answers, value: string, t: Texts): Move | null {
  const choice = choicesOf(step)?.find((c) => c.value === value);
  if (choicesOf(step) && !choice) return null;
  if (!choicesOf(step) && !(asksText(step) && value.trim())) return null;
  const label = choice ? t(choice.label) : value.trim();
  const echo: Line = { role: "user", text: label };
  const bot = (key: BotLine, values?: Record<string, unknown>): Line => ({
    role: "bot",
    text: t(key, values),
  });
  const to = (next: Step, more: Answers, ...lines: Line[]): Move => ({
    step: next,
    answers: { ...answers, ...more },
    lines:
      next === "screenshot"
        ? [echo, ...lines, bot("bot.askScreenshot1"), bot("bot.askScreenshot2")]
        : [echo, ...lines],
  });
  const text = value.trim();
  const yesNo = value as "yes" | "no";
  switch (step) {
    case "kind": {
      const kind = value as ReportKind;
      // A new kind starts the answers afresh.
      const fresh = (next: Step, ...lines: Line[]): Move => ({
        step: next,
        answers: { kind },
        lines: [echo, ...lines],
      });
      if (kind === "bug")
        return fresh("bug_category", bot("bot.sorryForTrouble"), bot("bot.askField"));
      if (kind === "error_freeze")
        return fresh("err_category", bot("bot.sorryForTrouble"), bot("bot.askField"));
      if (kind === "improvement") return fresh("imp_category", bot("bot.thanksForImprovement"));
      return fresh("other_detail", bot("bot.askOtherDetail"));
    }
    case "bug_category":
      return to("bug_trigger", { category: label }, bot("bot.askBugTrigger"));
    case "err_category":
      return to("err_trigger", { category: label }, bot("bot.askErrTrigger"));
    case "imp_category":
      return to(
        "imp_subcategory",
        { category: label },
        bot("bot.askSubcategory", { category: label }),
      );
    case "imp_subcategory":
      return to("imp_detail", { subcategory: label }, bot("bot.askImprovementDetail"));
    case "bug_trigger":
      return to("bug_observed", { trigger: text }, bot("bot.askBugObserved"));
    case "bug_observed":
      return to("bug_expected", { observed: text }, bot("bot.askBugExpected"));
    case "bug_expected":
      return to("screenshot", { expected: text });
    case "err_trigger":
      return to("err_freeze", { trigger: text }, bot("bot.askFreeze"));
    case "err_freeze":
      return to("err_message_yn", { freeze: yesNo }, bot("bot.askErrorMessageYN"));
    case "err_message_yn":
      return yesNo === "yes"
        ? to("err_message_body", { errorMsgYN: "yes" }, bot("bot.askErrorMessage"))
        : to("screenshot", { errorMsgYN: "no" });
    case "err_message_body":
      return to("screenshot", { errorMsg: text });
    default:
      return to("screenshot", { detail: text });
  }
}

/** The lines after the pictures: how many went with the report, then the question to send it. */
export function afterScreenshots(count: number, t: Texts, offline = false): Line[] {
  return [
    {
      role: "user",
      text: count ? t("userReply.screenshotAttached", { count }) : t("userReply.noScreenshot"),
    },
    { role: "bot", text: t(offline ? "offline.confirm" : "bot.confirmSubmit") },
  ];
}

type BodyField =
  | "field"
  | "subcategory"
  | "trigger"
  | "observed"
  | "expected"
  | "freeze"
  | "errorMessage"
  | "detail";

/** The report's text: one block per answer given, an empty line between them. */
export function reportBody(a: Answers, t: Texts): string {
  const block = (key: `body.${BodyField}`, value: string | undefined) =>
    value ? t(key, { value }) : "";
  return [
    block("body.field", a.category),
    block("body.subcategory", a.subcategory),
    block("body.trigger", a.trigger),
    block("body.observed", a.observed),
    block("body.expected", a.expected),
    block("body.freeze", a.freeze && t(`userReply.${a.freeze}`)),
    a.errorMsgYN === "yes" ? block("body.errorMessage", a.errorMsg) : "",
    a.errorMsgYN === "no" ? t("body.noErrorMessage") : "",
    block("body.detail", a.detail),
  ]
    .filter(Boolean)
    .join("\n\n");
}
