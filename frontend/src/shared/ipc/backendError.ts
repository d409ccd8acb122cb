import { translate } from "@/shared/i18n/layer";
import { messageOf } from "./bridge";

// The core's known Japanese messages, shown in the user's language. A message that matches no
// entry is shown as the core wrote it.

const EXACT: Record<string, string> = {
  "キャプチャされた音声が短すぎます (10秒以上再生してください)": "app:backendError.captureTooShort",
};

const PREFIXES: [prefix: string, key: string][] = [
  ["解析スレッドが失敗しました: ", "app:backendError.analysisFailed"],
];

export function translateBackendError(error: unknown): string {
  const text = messageOf(error)
    .replace(/^Error:\s*/, "")
    .trim();
  const exact = EXACT[text];
  if (exact) return translate(exact);
  for (const [prefix, key] of PREFIXES) {
    if (text.startsWith(prefix))
      return translate(key, { detail: text.slice(prefix.length).trim() });
  }
  return text;
}
