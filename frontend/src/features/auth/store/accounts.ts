import { readJson, readText } from "@/shared/storage/local";
import { ACCOUNTS_KEY, ACTIVE_ACCOUNT_KEY } from "./user";

/** A web-service account kept for switching; its token never reaches local storage. */
export interface SavedAccount {
  public_id: string;
  user_handle: string;
  display_name: string;
  profile_image_url: string | null;
  added_at: string;
}

export function storedAccounts(): SavedAccount[] {
  const v = readJson(ACCOUNTS_KEY);
  if (!Array.isArray(v)) return [];
  return v.filter(
    (a): a is SavedAccount =>
      typeof a?.public_id === "string" && typeof a?.display_name === "string",
  );
}

export const storedActiveAccount = () => readText(ACTIVE_ACCOUNT_KEY) || null;
