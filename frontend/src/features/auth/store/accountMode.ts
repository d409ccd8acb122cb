import { messageOf } from "@/shared/ipc/bridge";
import { authRefreshTokenLoad, isInShell } from "@/shared/ipc/commands";
import { signInOffered } from "@/shared/service";
import { useAuthStore } from "./auth";

// Whether anything ties this computer to a web-service account. Guest data is thrown away only
// when nothing does: a doubt keeps the data.

export function hasRemoteTraceSync(): boolean {
  const s = useAuthStore.getState();
  return s.mode === "remote" || s.accounts.length > 0;
}

export async function hasRemoteTrace(): Promise<boolean> {
  if (hasRemoteTraceSync()) return true;
  if (!isInShell()) return false;
  try {
    const token = await authRefreshTokenLoad();
    return typeof token === "string" && token !== "";
  } catch (error) {
    console.warn("[auth] token check failed, counting it as a trace:", messageOf(error));
    return true;
  }
}

export const isDestructiveGuestOpAllowed = async () => !(await hasRemoteTrace());
export const isDestructiveGuestOpAllowedSync = () => !hasRemoteTraceSync();

/**
 * Whether a guest's effect chains go unkept: those of a guest without an account trace, in a build
 * that lets users sign in, wait for the account. Where nobody can sign in, a guest is the only way to
 * use the program and keeps them as an account does.
 */
export const guestChainsDropped = async () =>
  (await isDestructiveGuestOpAllowed()) && (await signInOffered());
