import { isInShell } from "@/shared/ipc/invoke";
import { appVersion } from "@/shared/shell/app";

let version: Promise<string> | null = null;

/** The program's version as the shell reports it, read once; "browser" outside the shell. */
export function clientAppVersion(): Promise<string> {
  version ??= isInShell() ? appVersion().catch(() => "browser") : Promise.resolve("browser");
  return version;
}
