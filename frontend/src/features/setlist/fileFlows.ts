import { translateBackendError } from "@/shared/i18n/backendError";
import {
  setlistExportFile,
  setlistImport,
  setlistImportFile,
  setlistList,
  setlistReplacedCopies,
} from "@/shared/ipc/commands";
import { isInShell } from "@/shared/ipc/invoke";
import type { Setlist } from "@/shared/ipc/records";
import { openFile, saveFile } from "@/shared/shell/dialogs";
import {
  decodeSetlistFile,
  encodeSetlistFile,
  SETLIST_FILE_FILTER,
  withSetlistExtension,
} from "./setlistFile";
import { useSetlistStore } from "./store";

// Saving the active list to an exported file and loading one back. The texts shown come from the
// caller, so that these flows stay free of the translation layer.

export interface FileFlowTexts {
  saveDialogTitle: string;
  loadDialogTitle: string;
  saveError: string;
  loadError: string;
  loadFileError: string;
}

export type FlowOutcome = "done" | "cancelled" | "failed";

/** What the user chose for a file whose list has the id of a stored one. */
export type TakenChoice = "keep-both" | "replace" | "cancel";
/** Asks the user, naming the stored list and the one in the file. */
export type AskIfTaken = (stored: string, imported: string) => Promise<TakenChoice>;

/** The id and name of a decoded list, in either of the forms the core reads. */
function idAndName(value: unknown): { id: string; name: string } | null {
  const [id, name] = Array.isArray(value)
    ? value
    : value && typeof value === "object"
      ? [(value as Setlist).id, (value as Setlist).name]
      : [];
  return typeof id === "string" ? { id, name: typeof name === "string" ? name : "" } : null;
}

/**
 * Whether the core may replace the stored list that has the file's id. Without a stored list of
 * that id nothing is asked; the core itself keeps any file it finds (even one it cannot read)
 * and stores the import beside it, unless told to replace.
 */
async function replaceChoice(value: unknown, ask: AskIfTaken): Promise<boolean | null> {
  const incoming = idAndName(value);
  if (!incoming) return false;
  const stored = (await setlistList()).find((s) => s.id === incoming.id);
  if (!stored) return false;
  const choice = await ask(stored.name, incoming.name);
  return choice === "cancel" ? null : choice === "replace";
}

const message = translateBackendError;

function download(content: string, fileName: string) {
  const url = URL.createObjectURL(new Blob([content], { type: "application/octet-stream" }));
  const link = Object.assign(document.createElement("a"), { href: url, download: fileName });
  link.click();
  URL.revokeObjectURL(url);
}

export async function saveToFile(
  list: Setlist,
  name: string,
  texts: FileFlowTexts,
): Promise<FlowOutcome> {
  const content = encodeSetlistFile(list);
  const fileName = `${name.trim()}.vmsl`;
  if (!isInShell()) {
    download(content, fileName);
    return "done";
  }
  try {
    const chosen = await saveFile({
      title: texts.saveDialogTitle,
      defaultPath: fileName,
      filters: [SETLIST_FILE_FILTER],
    });
    if (!chosen) return "cancelled";
    const path = withSetlistExtension(chosen);
    await setlistExportFile(path, content);
    console.info("[Setlist] Saved to:", path);
    return "done";
  } catch (error) {
    console.error("[Setlist] Save failed:", error);
    window.alert(`${texts.saveError}: ${message(error)}`);
    return "failed";
  }
}

/**
 * Decodes a file's text and hands the list to the core. A stored list with the same id is
 * replaced only when the user says so; otherwise the import is stored beside it.
 */
export async function importText(
  text: string,
  texts: FileFlowTexts,
  ask: AskIfTaken,
): Promise<FlowOutcome> {
  try {
    const value = decodeSetlistFile(text);
    let list = value as Setlist;
    if (isInShell()) {
      const replace = await replaceChoice(value, ask);
      if (replace === null) return "cancelled";
      list = await setlistImport(value as Setlist, replace);
      if (replace) await tellReplacedCopy();
    }
    useSetlistStore.getState().setActiveSetlist(list);
    console.info("[Setlist] Loaded:", list.name, list.entries.length, "entries");
    return "done";
  } catch (error) {
    console.error("[Setlist] Load failed:", error);
    window.alert(`${texts.loadFileError}\n${message(error)}`);
    return "failed";
  }
}

/** Names the copy that the core kept of the list the import replaced: the latest of this run. */
async function tellReplacedCopy() {
  try {
    const copies = await setlistReplacedCopies();
    useSetlistStore.getState().showReplacedCopy(copies.at(-1) ?? null);
  } catch (error) {
    console.warn("[Setlist] replaced copy unknown:", error);
  }
}

export async function loadFromFile(texts: FileFlowTexts, ask: AskIfTaken): Promise<FlowOutcome> {
  let text: string;
  try {
    const path = await openFile({ title: texts.loadDialogTitle, filters: [SETLIST_FILE_FILTER] });
    if (typeof path !== "string") return "cancelled";
    text = await setlistImportFile(path);
  } catch (error) {
    console.error("[Setlist] Load dialog failed:", error);
    window.alert(`${texts.loadError}: ${message(error)}`);
    return "failed";
  }
  if (text === "") return "cancelled";
  return importText(text, texts, ask);
}
