import { translate } from "./layer";

// The core's known messages, as the active language words them, and the network's failures.
// Anything else is shown as it came.

const EXACT: Record<string, string> = {
  "認証がタイムアウトしました (2分)": "authTimeout",
  プロフィール取得に失敗しました: "profileFetchFailed",
  "refresh_token が空です": "tokenEmpty",
  "CSRF state mismatch": "stateMismatch",
  "キャプチャされた音声が短すぎます (10秒以上再生してください)": "captureTooShort",
  "プラグインの事前チェックを実行できなかったため、読み込みを中止しました。プログラムを再起動してください。":
    "pluginCheckNotRun",
  "プラグインの事前チェック中にクラッシュしたため、読み込みを中止しました。このプラグインは互換性がない可能性があります。":
    "pluginCheckCrashed",
  "プラグインが応答しないため読み込みを中止しました。": "pluginUnresponsive",
  "このプラグインの読み込みに失敗しました (読み込み中にクラッシュを検出)。このプラグインは互換性がない可能性があります。":
    "pluginLoadCrashed",
  "このプラグインの初期化に失敗しました (初期化中にクラッシュを検出)。このプラグインは互換性がない可能性があります。":
    "pluginInitCrashed",
  "プラグイン画面の表示中にエラーが発生したため、中止しました。このプラグインの画面は開けません。":
    "pluginEditorFailed",
  "Wavesプラグインは現在サポートされていません。": "pluginVendorUnsupported",
  セットリストに入れられるのは5000曲までです: "setlistFull",
  "5000曲を超えるセットリストは読み込めません": "setlistTooLong",
  "曲ライブラリ (songs.enc) は新しいバージョンの Vantor Studio で保存されているため開けません。ファイルはそのまま残します":
    "libraryFromNewerVersion",
  "曲ライブラリ (songs.enc) は新しいバージョンの Vantor Studio で保存されています。内容を失わないよう、このバージョンでは変更を保存しません":
    "libraryReadOnly",
  "コミュニティのデータ (community.json) は新しいバージョンの Vantor Studio で保存されています。内容を失わないよう、このバージョンでは変更を保存しません":
    "communityReadOnly",
};

const PREFIXES: readonly [string, string][] = [
  ["暗号化失敗: ", "encryptFailed"],
  ["復号失敗: ", "decryptFailed"],
  ["曲が見つかりません: ", "songNotFound"],
  ["解析スレッドが失敗しました: ", "analysisFailed"],
  ["SYNCROOM の起動に失敗しました: ", "syncroomLaunchFailed"],
  ["SYNCROOM 2 が見つかりませんでした", "syncroomNotFound"],
  ["書き出し失敗: ", "exportFailed"],
  ["読み込み失敗: ", "importFailed"],
  ["オーバーレイサーバー起動失敗: ", "overlayStartFailed"],
  ["プラグインのファイルが見つからないため、読み込みを中止しました: ", "pluginNotAFile"],
  ["プラグインの事前チェックに失敗したため、読み込みを中止しました: ", "pluginCheckFailed"],
  ["このプラグインの読み込みに失敗しました: ", "pluginLoadFailed"],
  ["このプラグインの初期化に失敗しました: ", "pluginInitFailed"],
];

/**
 * The core's technical failures that a singer meets, after the failed command's name
 * ("bgm_load failed: "): the decoder's refusals of a file, and a command that ran out of memory.
 * The first group is the file's path, shown by its name. The system's reason may come in the
 * system's language; only its English form tells a missing file apart.
 */
const TECHNICAL: readonly [RegExp, string][] = [
  [/^cannot open (.+): No such file or directory$/, "fileMissing"],
  [/^cannot open (.+): .+$/, "fileUnreadable"],
  [/^(.+) is no audio file that can be played: .+$/, "notAudio"],
  [/^(std::bad_alloc)$/, "outOfMemory"],
];
const COMMAND_FAILED = /^\w+ failed: /;

/** The core's messages that name a port or a plug-in, with the key of their text and its value's name. */
const NAMING: readonly [RegExp, string, "port" | "name"][] = [
  [/^Discord 認証用ポート (\d+) は他のプログラムが使っています/, "signInPortHeld", "port"],
  [
    /^(.+) は読み込まれていないため、オンにできません。もう一度追加すると読み込みます。$/,
    "pluginNotLoaded",
    "name",
  ],
];

/** The texts the web view's fetch fails with when no answer came: WebKit's, Chromium's, Gecko's. */
const UNREACHABLE =
  /^(Load failed|Failed to fetch|NetworkError when attempting to fetch resource\.?|Could not connect to the server\.?)$/;

const nameOf = (path: string) => path.split(/[\\/]/).pop() || path;

export function translateBackendError(error: unknown): string {
  if (error instanceof DOMException && error.name === "TimeoutError")
    return translate("app:backendError.timeout");
  const raw = error instanceof Error ? error.message : String(error);
  // The sign-ins put "Auth error: " before the receiver's own message.
  const text = raw.replace(/^(Error|TypeError|Auth error):\s*/, "");
  if (UNREACHABLE.test(text)) return translate("app:backendError.network");
  const exact = EXACT[text];
  if (exact) return translate(`app:backendError.${exact}`);
  for (const [prefix, key] of PREFIXES) {
    if (text.startsWith(prefix)) {
      return translate(`app:backendError.${key}`, { detail: text.slice(prefix.length).trim() });
    }
  }
  for (const [pattern, key, value] of NAMING) {
    const match = pattern.exec(text);
    if (match) return translate(`app:backendError.${key}`, { [value]: match[1] });
  }
  const reason = text.replace(COMMAND_FAILED, "");
  for (const [pattern, key] of TECHNICAL) {
    const match = pattern.exec(reason);
    if (match) return translate(`app:backendError.${key}`, { name: nameOf(match[1] ?? "") });
  }
  return text;
}
