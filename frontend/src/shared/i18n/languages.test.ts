import { describe, expect, it } from "vitest";
import { chooseLanguage, resolveLanguage } from "./languages";

describe("resolveLanguage", () => {
  it.each([
    [undefined, "ja"],
    ["", "ja"],
    ["zh", "zh-TW"],
    ["zh-CN", "zh-TW"],
    ["zh-HK", "zh-TW"],
    ["en-US", "en"],
    ["ko-KR", "ko"],
    ["DE-at", "de"],
    ["fr", "fr"],
    ["id", "id"],
    ["pt-BR", "ja"],
    ["xx", "ja"],
  ])("maps %j to %s", (tag, expected) => {
    expect(resolveLanguage(tag)).toBe(expected);
  });
});

describe("chooseLanguage", () => {
  it.each([
    ["the first system language", null, ["zh-HK", "en-US"], "zh-TW"],
    ["Japanese for an unsupported first system language", null, ["pt-BR", "en-US"], "ja"],
    ["a stored value over the system", "fr", ["de-AT"], "fr"],
    ["the system when the stored value is empty", "", ["de-AT"], "de"],
    ["Japanese for an unknown stored value", "pt", ["en-US"], "ja"],
    ["Japanese with nothing to go by", null, [], "ja"],
  ])("takes %s", (_, stored, preferred, expected) => {
    expect(chooseLanguage(stored, preferred)).toBe(expected);
  });
});
