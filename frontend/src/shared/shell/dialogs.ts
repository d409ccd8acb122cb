import { shellCall } from "./call";

// Native file dialogs. Each resolves with the chosen path, or null when the user cancels.

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface OpenFileOptions {
  title?: string;
  filters?: FileFilter[];
  defaultPath?: string;
}

export interface SaveFileOptions extends OpenFileOptions {}

export const openFile = (options: OpenFileOptions = {}) =>
  shellCall<string | null>("dialog", "open", { ...options, multiple: false, directory: false });

export const saveFile = (options: SaveFileOptions = {}) =>
  shellCall<string | null>("dialog", "save", { ...options });
