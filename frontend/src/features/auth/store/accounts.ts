import {
  accountTokenLoad,
  accountTokenRemove,
  accountTokenSave,
  isInShell,
} from "@/shared/ipc/commands";
import type { MeProfile } from "@/shared/service";
import { readJson, readText, removeKey, writeJson, writeText } from "@/shared/storage/local";
import { ACCOUNTS_KEY, ACTIVE_ACCOUNT_KEY } from "./user";

/** A web-service account kept for switching; its token never reaches local storage. */
export interface SavedAccount {
  public_id: string;
  user_handle: string;
  display_name: string;
  profile_image_url: string | null;
  added_at: string;
}

const isEntry = (a: unknown): a is SavedAccount & { refresh_token?: unknown } =>
  typeof (a as SavedAccount)?.public_id === "string" &&
  typeof (a as SavedAccount)?.display_name === "string";

function publicFields(a: SavedAccount): SavedAccount {
  return {
    public_id: a.public_id,
    user_handle: a.user_handle ?? "",
    display_name: a.display_name,
    profile_image_url: a.profile_image_url ?? null,
    added_at: a.added_at ?? "",
  };
}

export function storedAccounts(): SavedAccount[] {
  const v = readJson(ACCOUNTS_KEY);
  if (!Array.isArray(v)) return [];
  return v.filter(isEntry).map(publicFields);
}

export const storeAccounts = (list: SavedAccount[]) =>
  writeJson(ACCOUNTS_KEY, list.map(publicFields));

/**
 * An older list may hold tokens in the clear: they move into the sealed store and the list is
 * written again without them. A token that cannot be sealed stays until the next start.
 */
export async function sealStoredTokens(): Promise<void> {
  const v = readJson(ACCOUNTS_KEY);
  if (!Array.isArray(v) || !isInShell()) return;
  const holding = v.filter(isEntry).filter((a) => typeof a.refresh_token === "string");
  if (holding.length === 0) return;
  let sealedAll = true;
  for (const a of holding) {
    try {
      await accountTokenSave(a.public_id, a.refresh_token as string);
    } catch (error) {
      sealedAll = false;
      console.warn("[auth] a saved account's token could not be sealed:", error);
    }
  }
  if (sealedAll) storeAccounts(v.filter(isEntry).map(publicFields));
}

/** The entry replaces the one with its id, merged over it, or goes to the end. */
export function mergeAccount(
  list: SavedAccount[],
  entry: Partial<SavedAccount> & { public_id: string },
) {
  const at = list.findIndex((a) => a.public_id === entry.public_id);
  const old = list[at];
  if (!old) return [...list, publicFields(entry as SavedAccount)];
  const next = [...list];
  next[at] = publicFields({ ...old, ...entry });
  return next;
}

export const entryOf = (profile: MeProfile): SavedAccount => ({
  public_id: profile.public_id,
  user_handle: profile.user_handle,
  display_name: profile.display_name,
  profile_image_url: profile.profile_image_url ?? null,
  added_at: new Date().toISOString(),
});

export const storedActiveAccount = () => readText(ACTIVE_ACCOUNT_KEY) || null;
export const storeActiveAccount = (id: string) => writeText(ACTIVE_ACCOUNT_KEY, id);
export const forgetActiveAccount = () => removeKey(ACTIVE_ACCOUNT_KEY);

/** The sealed copies of the saved accounts' tokens; every failure is logged and skipped. */
export const sealedTokens = {
  async save(id: string, token: string | null): Promise<void> {
    if (!isInShell() || !token) return;
    await accountTokenSave(id, token).catch((e: unknown) =>
      console.warn("[auth] sealing an account's token failed:", e),
    );
  },
  async load(id: string): Promise<string | null> {
    if (!isInShell()) return null;
    return accountTokenLoad(id).catch((e: unknown) => {
      console.warn("[auth] an account's sealed token could not be read:", e);
      return null;
    });
  },
  async remove(id: string): Promise<void> {
    if (!isInShell()) return;
    await accountTokenRemove(id).catch((e: unknown) =>
      console.warn("[auth] an account's sealed token could not be removed:", e),
    );
  },
};
