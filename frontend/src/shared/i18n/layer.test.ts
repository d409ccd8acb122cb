import { beforeEach, describe, expect, it } from "vitest";
import { composeTexts } from "./compose";
import { changeLanguage, currentLanguage, initTranslation, LANGUAGE_KEY, translate } from "./layer";
import type { TextSet } from "./texts";

const tree = (greeting: string) => ({ common: { greeting }, app: { fixed: "app only" } });
const sets: TextSet = {
  ja: { ...tree("こんにちは"), app: { fixed: "固定", onlyJa: "日本語だけ" } },
  en: tree("Hello"),
  "zh-TW": tree("你好"),
  ko: tree("안녕하세요"),
  id: tree("Halo"),
  es: tree("Hola"),
  de: tree("Hallo"),
  fr: tree("Bonjour"),
};

describe("translation layer", () => {
  beforeEach(() => {
    initTranslation(composeTexts([sets]), ["de-AT", "en-US"]);
  });

  it("starts in the system's language and keeps it", () => {
    expect(currentLanguage()).toBe("de");
    expect(localStorage.getItem(LANGUAGE_KEY)).toBe("de");
    expect(translate("greeting")).toBe("Hallo");
  });

  it("falls back to Japanese, then to the key path, never to another namespace", () => {
    expect(translate("app:onlyJa")).toBe("日本語だけ");
    expect(translate("app:missing.key")).toBe("missing.key");
    expect(translate("common:fixed")).toBe("fixed");
  });

  it("switches at once and keeps the choice for the next start", () => {
    changeLanguage("fr");
    expect(translate("greeting")).toBe("Bonjour");
    expect(localStorage.getItem(LANGUAGE_KEY)).toBe("fr");
    expect(document.documentElement.lang).toBe("fr");
    initTranslation(composeTexts([sets]), ["de-AT"]);
    expect(currentLanguage()).toBe("fr");
  });

  it("refuses a key that two text sets define", () => {
    expect(() => composeTexts([sets, sets])).toThrow(
      "translation key defined twice: ja:common.greeting",
    );
  });
});
