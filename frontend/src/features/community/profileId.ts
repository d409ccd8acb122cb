// The community id: 3 to 20 ASCII letters, digits and underscores, starting with a letter, kept
// in lower case.

export const ID_MAX = 20;
export const NAME_MAX = 30;

/** What typing or pasting leaves in the field. */
export const sanitizeId = (text: string) => text.replace(/[^A-Za-z0-9_]/g, "").toLowerCase();

export type IdProblem = "tooShort" | "tooLong" | "mustStartAlpha" | "invalidChars" | null;

/** The message an id shows before the service is asked; null when it may be asked. */
export function idProblem(id: string): IdProblem {
  if (id.length < 3) return "tooShort";
  if (id.length > ID_MAX) return "tooLong";
  if (!/^[a-z]/i.test(id)) return "mustStartAlpha";
  if (!/^[a-z0-9_]+$/i.test(id)) return "invalidChars";
  return null;
}
