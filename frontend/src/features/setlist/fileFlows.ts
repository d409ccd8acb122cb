import { invoke, isInShell } from "@/shared/ipc/invoke";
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

const message = (error: unknown) => (error instanceof Error ? error.message : String(error));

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
    await invoke("setlist_export_file", { path, content });
    console.info("[Setlist] Saved to:", path);
    return "done";
  } catch (error) {
    console.error("[Setlist] Save failed:", error);
    window.alert(`${texts.saveError}: ${message(error)}`);
    return "failed";
  }
}

/** Decodes a file's text and hands the list to the core, which stores it under its own id. */
export async function importText(text: string, texts: FileFlowTexts): Promise<FlowOutcome> {
  try {
    const value = decodeSetlistFile(text);
    const list = isInShell()
      ? await invoke<Setlist>("setlist_import", { setlist: value })
      : (value as Setlist);
    useSetlistStore.getState().setActiveSetlist(list);
    console.info("[Setlist] Loaded:", list.name, list.entries.length, "entries");
    return "done";
  } catch (error) {
    console.error("[Setlist] Load failed:", error);
    window.alert(texts.loadFileError);
    return "failed";
  }
}

export async function loadFromFile(texts: FileFlowTexts): Promise<FlowOutcome> {
  let text: string;
  try {
    const path = await openFile({ title: texts.loadDialogTitle, filters: [SETLIST_FILE_FILTER] });
    if (typeof path !== "string") return "cancelled";
    text = await invoke<string>("setlist_import_file", { path });
  } catch (error) {
    console.error("[Setlist] Load dialog failed:", error);
    window.alert(`${texts.loadError}: ${message(error)}`);
    return "failed";
  }
  if (text === "") return "cancelled";
  return importText(text, texts);
}
