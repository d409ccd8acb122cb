import { messageOf } from "@/shared/ipc/bridge";

/** A best-effort call: its failure goes to the console under the store's prefix, never further. */
export function quietly(what: string, call: Promise<unknown>): void {
  call.catch((error: unknown) => console.warn(`[audioStore] ${what} failed:`, messageOf(error)));
}
