/** A past moment as the list shows it: today, days or weeks ago, then month/day, then year/month. */
export type RelativeDate =
  | { key: "relative.today" | "relative.yesterday" }
  | { key: "relative.daysAgo" | "relative.weeksAgo"; n: number }
  | { text: string };

const MS_PER_DAY = 86_400_000;

/** Calendar days between the local dates, so 23:59 yesterday seen at 00:01 is one day. */
export function relativeSungDate(value: string, now = new Date()): RelativeDate | null {
  const then = new Date(value);
  if (Number.isNaN(then.getTime())) return null;
  const day = (d: Date) => Date.UTC(d.getFullYear(), d.getMonth(), d.getDate());
  const days = Math.round((day(now) - day(then)) / MS_PER_DAY);
  if (days <= 0) return { key: "relative.today" };
  if (days === 1) return { key: "relative.yesterday" };
  if (days < 7) return { key: "relative.daysAgo", n: days };
  if (days < 30) return { key: "relative.weeksAgo", n: Math.floor(days / 7) };
  if (days < 365) return { text: `${then.getMonth() + 1}/${then.getDate()}` };
  return { text: `${then.getFullYear()}/${then.getMonth() + 1}` };
}
