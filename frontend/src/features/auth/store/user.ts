import { isRecord, readJson, removeKey, writeJson } from "@/shared/storage/local";

/** The user the frame shows: a guest, or a web-service account. */
export interface AppUser {
  name: string;
  avatar: string;
  email?: string;
  picture?: string;
  googleId?: string;
  loggedIn: true;
}

export const USER_PROFILE_KEY = "user_profile";
export const ACCOUNTS_KEY = "vantorstudio.accounts";
export const ACTIVE_ACCOUNT_KEY = "vantorstudio.active_account";
export const ME_PROFILE_KEY = "vantorstudio.me_profile";
export const LAST_LOGIN_METHOD_KEY = "vantor.lastLoginMethod";

const optionalText = (v: unknown) => (typeof v === "string" ? v : undefined);

/** The stored user; it counts only when it parses and says it is signed in. */
export function storedUser(): AppUser | null {
  const v = readJson(USER_PROFILE_KEY);
  if (!isRecord(v) || v.loggedIn !== true || typeof v.name !== "string") return null;
  const user: AppUser = {
    name: v.name,
    avatar: typeof v.avatar === "string" ? v.avatar : "",
    loggedIn: true,
  };
  for (const key of ["email", "picture", "googleId"] as const) {
    const text = optionalText(v[key]);
    if (text !== undefined) user[key] = text;
  }
  return user;
}

export const storeUser = (user: AppUser) => writeJson(USER_PROFILE_KEY, user);
export const forgetUser = () => removeKey(USER_PROFILE_KEY);

const BASE36 = "0123456789abcdefghijklmnopqrstuvwxyz";

/** "Guest_" and 8 random characters of base 36. */
export function newGuest(random: () => number = Math.random): AppUser {
  let tail = "";
  for (let i = 0; i < 8; i++) tail += BASE36[Math.floor(random() * 36) % 36];
  return { name: `Guest_${tail}`, avatar: "", loggedIn: true };
}
