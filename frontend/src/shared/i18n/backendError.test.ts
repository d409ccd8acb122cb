import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { translateBackendError } from "./backendError";
import { changeLanguage, initTranslation } from "./layer";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("translating the core's messages", () => {
  it.each([
    ["Error: 暗号化失敗: key missing", "Encryption failed: key missing"],
    [
      "SYNCROOM 2 が見つかりませんでした (path)",
      "SYNCROOM 2 was not found. Please start it by hand",
    ],
    ["refresh_token が空です", "The sign-in token is empty"],
    ["セットリストに入れられるのは5000曲までです", "A set list holds at most 5,000 songs"],
    [
      "5000曲を超えるセットリストは読み込めません",
      "A set list of more than 5,000 songs cannot be loaded",
    ],
    [
      "Auth error: Discord 認証用ポート 53917 は他のプログラムが使っています (Address already in use)。そのプログラムを終了するか、VANTOR_DISCORD_REDIRECT_PORT で別のポートを選び、Discord アプリのリダイレクト先 http://127.0.0.1:<ポート> にも登録してください。",
      "Port 53917, which the Discord sign-in uses, is held by another program. Close that program, or choose another port with the VANTOR_DISCORD_REDIRECT_PORT environment variable and register it as a redirect of the Discord application too",
    ],
    [
      "オーバーレイサーバー起動失敗: Too many open files (os error 24)",
      "The overlay server could not start: Too many open files (os error 24)",
    ],
    [
      "コミュニティのデータ (community.json) は新しいバージョンの Vantor Studio で保存されています。内容を失わないよう、このバージョンでは変更を保存しません",
      "The community data (community.json) was saved by a newer version of Vantor Studio. So that nothing in it is lost, this version saves no changes to it",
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
    [
      "プラグインの事前チェックに失敗したため、読み込みを中止しました: dlopen failed: /p/Gone.so: cannot open shared object file",
      "The plug-in failed its check before loading, so it was not loaded: dlopen failed: /p/Gone.so: cannot open shared object file",
    ],
    [
      "このプラグインの読み込みに失敗しました (読み込み中にクラッシュを検出)。このプラグインは互換性がない可能性があります。",
      "This plug-in could not be loaded (it crashed while loading). It may not be compatible.",
    ],
    [
      "このプラグインの初期化に失敗しました: no audio bus",
      "This plug-in could not be set up: no audio bus",
    ],
    [
      "プラグインが応答しないため読み込みを中止しました。",
      "The plug-in did not respond, so it was not loaded.",
    ],
    [
      "Crashy は読み込まれていないため、オンにできません。もう一度追加すると読み込みます。",
      "Crashy is not loaded, so it cannot be switched on. Add it again to load it.",
    ],
    [
      "bgm_load failed: cannot open /home/a/song.mp3: No such file or directory",
      "“song.mp3” was not found. It may have been moved, renamed or deleted",
    ],
    [
      "bgm_load failed: cannot open /root/x.wav: Permission denied",
      "“x.wav” could not be opened. Check that it is still there and that you may read it",
    ],
    [
      'bgm_load failed: /dev/tty is no audio file that can be played: container "tty" is not accepted',
      "“tty” is not an audio file that can be played. Choose an MP3, WAV, FLAC, OGG or M4A file",
    ],
    [
      "bgm_load failed: /m/a.txt is no audio file that can be played: Invalid data found when processing input",
      "“a.txt” is not an audio file that can be played. Choose an MP3, WAV, FLAC, OGG or M4A file",
    ],
    [
      "bgm_load failed: std::bad_alloc",
      "There was not enough memory for this. Close other programs and try again",
    ],
    ["bgm_load failed: no decoder thread", "bgm_load failed: no decoder thread"],
  ])("%s", (message, shown) => {
    expect(translateBackendError(message)).toBe(shown);
  });

  it("words the network's failures, not a fault of the page that merely throws a TypeError", () => {
    expect(translateBackendError(new TypeError("Failed to fetch"))).toBe(
      "The online service could not be reached. Check your internet connection and try again",
    );
    expect(translateBackendError(new TypeError("Load failed"))).toBe(
      translateBackendError("TypeError: Failed to fetch"),
    );
    expect(translateBackendError(new DOMException("The request timed out", "TimeoutError"))).toBe(
      "The online service did not answer in time. Please try again",
    );
    expect(translateBackendError(new TypeError("x is undefined"))).toBe("x is undefined");
  });

  it("speaks the active language", () => {
    changeLanguage("ja");
    try {
      expect(
        translateBackendError("bgm_load failed: cannot open /a/b.mp3: No such file or directory"),
      ).toBe("「b.mp3」が見つかりません。移動・名前の変更・削除がされていないか確認してください");
    } finally {
      changeLanguage("en");
    }
  });
});
