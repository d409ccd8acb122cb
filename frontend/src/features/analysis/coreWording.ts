import { translate } from "@/shared/i18n";

// The analysis stores its warnings with the song in the words the core wrote them; the screens
// show the known ones in the active language and any other as it came.
const KNOWN: Record<string, string> = {
  音源が短いため解析精度が下がる可能性があります: "shortSignal",
  "BPM を推定できませんでした": "noTempo",
  キーを推定できませんでした: "noKey",
  "音程のある音が検出できませんでした (全区間 N.C.)": "allNoChord",
  "15分を超える音源のため先頭15分のみ解析しました": "truncated",
  "音源に壊れたサンプルがあり、その部分は無音として解析しました": "invalidSamples",
};

/** A stored warning in the active language. */
export function shownWarning(warning: string): string {
  const key = KNOWN[warning];
  return key ? translate(`melodex:tonalisWarning.${key}`) : warning;
}

/** A key as the core names it ("F# minor", "C major") in the active language's words. */
export function shownKey(name: string): string {
  const match = /^(\S+) (major|minor)$/.exec(name);
  if (!match) return name;
  const [, note, mode] = match;
  return translate(
    mode === "minor" ? "melodex:tonalisPanel.keyMinor" : "melodex:tonalisPanel.keyMajor",
    {
      note,
    },
  );
}
