import { translate } from "./layer";

// The core's known Japanese messages, as the active language words them. Anything else is shown
// as it came.

const EXACT: Record<string, string> = {
  "認証がタイムアウトしました (2分)": "authTimeout",
  プロフィール取得に失敗しました: "profileFetchFailed",
  "refresh_token が空です": "tokenEmpty",
  "CSRF state mismatch": "stateMismatch",
  "キャプチャされた音声が短すぎます (10秒以上再生してください)": "captureTooShort",
  "プラグインの事前チェックを実行できなかったため、読み込みを中止しました。プログラムを再起動してください。":
    "pluginCheckNotRun",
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
];

export function translateBackendError(error: unknown): string {
  const raw = error instanceof Error ? error.message : String(error);
  // The sign-ins put "Auth error: " before the receiver's own message.
  const text = raw.replace(/^(Error|Auth error):\s*/, "");
  const exact = EXACT[text];
  if (exact) return translate(`app:backendError.${exact}`);
  for (const [prefix, key] of PREFIXES) {
    if (text.startsWith(prefix)) {
      return translate(`app:backendError.${key}`, { detail: text.slice(prefix.length).trim() });
    }
  }
  return text;
}
