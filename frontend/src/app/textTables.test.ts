import { describe, expect, it } from "vitest";
import { keyPaths, NAMESPACES, SUPPORTED_LANGUAGES, type TextTree } from "@/shared/i18n";
import { TEXT_TABLES } from "./textTables";

const reference = TEXT_TABLES.ja;

function leaves(tree: TextTree, prefix = ""): [string, unknown][] {
  return Object.entries(tree).flatMap(([key, value]) =>
    typeof value === "object" && !Array.isArray(value)
      ? leaves(value as TextTree, `${prefix}${key}.`)
      : [[`${prefix}${key}`, value] as [string, unknown]],
  );
}

describe("the page's texts", () => {
  it.each(SUPPORTED_LANGUAGES.map(({ id }) => id))(
    "%s has every key that Japanese has, no more",
    (id) => {
      for (const ns of NAMESPACES) {
        expect({ ns, keys: keyPaths(TEXT_TABLES[id][ns]) }).toEqual({
          ns,
          keys: keyPaths(reference[ns]),
        });
      }
    },
  );

  it.each(SUPPORTED_LANGUAGES.map(({ id }) => id))(
    "%s has no empty text and keeps placeholders",
    (id) => {
      for (const ns of NAMESPACES) {
        const japanese = new Map(leaves(reference[ns]));
        for (const [path, text] of leaves(TEXT_TABLES[id][ns])) {
          expect(text, `${id}:${ns}:${path}`).not.toBe("");
          const holes = (value: unknown) =>
            String(value)
              .match(/\{\{\w+\}\}/g)
              ?.sort() ?? [];
          expect(holes(text), `${id}:${ns}:${path}`).toEqual(holes(japanese.get(path)));
        }
      }
    },
  );

  // Texts whose wording users and support pages quote: they stay as written.
  it.each([
    [
      "community",
      "myPage.xUrlHint",
      "X (Twitter) のプロフィール URL を貼り付けてください",
      "Paste your X (Twitter) profile URL",
    ],
    [
      "community",
      "myPage.ytUrlHint",
      "YouTube チャンネルの URL を貼り付けてください",
      "Paste your YouTube channel URL",
    ],
    ["report", "textInput.placeholderDefault", "入力してください...", "Type here..."],
    ["report", "textInput.submit", "送信", "Send"],
    ["report", "confirm.submitting", "送信中...", "Sending..."],
    ["report", "kind.other", "その他の要望", "Other request"],
    [
      "mixer",
      "header.unreadNotifications",
      "未読のお知らせ {{count}} 件",
      "{{count}} unread notifications",
    ],
    ["mixer", "header.loginRequired", "ログインすると使えます", "Log in to use this"],
    ["mixer", "header.loginRequiredShort", "ログインが必要です", "Login required"],
    ["mixer", "dashboard.ytLinked", "YT 連動済", "Synced with YouTube"],
    [
      "mixer",
      "dashboard.streamStatusLinked",
      "配信中 (YT 連動済) — クリックで詳細",
      "Live (synced with YouTube) — click for details",
    ],
    [
      "mixer",
      "dashboard.streamTimecodeFeature",
      "配信タイムコード機能 — ライブ配信開始後にスイッチONで開始",
      "Stream timecode feature — switch ON after your live stream has started",
    ],
  ] as const)("%s:%s reads as written", (ns, path, ja, en) => {
    const text = (id: "ja" | "en") =>
      new Map(leaves(TEXT_TABLES[id][ns as keyof typeof reference] as TextTree)).get(path);
    expect([text("ja"), text("en")]).toEqual([ja, en]);
  });
});
