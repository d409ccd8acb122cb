import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { translateBackendError } from "./backendError";
import { initTranslation } from "./layer";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("translating the core's messages", () => {
  it.each([
    ["Error: 暗号化失敗: key missing", "Encryption failed: key missing"],
    [
      "SYNCROOM 2 が見つかりませんでした (path)",
      "SYNCROOM 2 was not found. Please start it by hand",
    ],
    ["refresh_token が空です", "The sign-in token is empty"],
    [
      "オーバーレイサーバー起動失敗: Too many open files (os error 24)",
      "The overlay server could not start: Too many open files (os error 24)",
    ],
    ["refresh_token が空です ", "refresh_token が空です "],
    ["Failed to open songs.enc: No such file", "Failed to open songs.enc: No such file"],
    [
      "プラグインのファイルが見つからないため、読み込みを中止しました: /dev/zero",
      "No plug-in file was found there, so nothing was loaded: /dev/zero",
    ],
    [
      "プラグインの事前チェックを実行できなかったため、読み込みを中止しました。プログラムを再起動してください。",
      "The plug-in could not be checked before loading, so it was not loaded. Please restart the program.",
    ],
  ])("%s", (message, shown) => {
    expect(translateBackendError(message)).toBe(shown);
  });
});
