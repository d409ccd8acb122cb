// Field readers for records that come from files, the core or the web service: each gives the
// field when it has the expected type, else an empty value.

export const text = (value: unknown) => (typeof value === "string" ? value : "");
export const textOrNull = (value: unknown) => (typeof value === "string" ? value : null);
export const numberOrNull = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? value : null;
export const numberOr = (value: unknown, fallback = 0) => numberOrNull(value) ?? fallback;
export const texts = (value: unknown) =>
  Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : [];

/** A declared choice's value when `value` is one of its values, else where the choice starts. */
export const choiceOr = <T extends string | number>(
  value: unknown,
  choice: { readonly initial: T; readonly values: readonly T[] },
): T => ((choice.values as readonly unknown[]).includes(value) ? (value as T) : choice.initial);
