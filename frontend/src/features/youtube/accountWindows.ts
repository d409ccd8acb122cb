import { translate } from "@/shared/i18n";
import { shellApi } from "@/shared/ipc/bridge";
import { closeWindow, createWebviewWindow, windowExists } from "@/shared/shell/windows";
import { youtubeHome } from "./player";

// The YouTube sign-in and sign-out pages, opened in windows of the shared web-view profile so
// that the player plays under the account signed in here.

export const LOGIN_LABEL = "yt-login";
export const LOGOUT_LABEL = "yt-logout";
const LOGOUT_CLOSE_AFTER_MS = 4000;

let accountsBase = "https://accounts.google.com";
/** Where the account pages live; a stand-in replaces it in tests. */
export function setAccountsBase(base: string): void {
  accountsBase = base;
}

const closeIfOpen = async (label: string) => {
  if (await windowExists(label).catch(() => false)) await closeWindow(label).catch(() => undefined);
};

export const signInWindowOpen = () => windowExists(LOGIN_LABEL).catch(() => false);
export const closeSignInWindow = () => closeIfOpen(LOGIN_LABEL);

/** Opens a fresh sign-in window; outside the shell, the sign-in page in a browser tab. */
export async function openSignInWindow(): Promise<void> {
  const service = `${accountsBase}/ServiceLogin?service=youtube`;
  if (!shellApi()) {
    window.open(service, "_blank", "noopener");
    return;
  }
  await closeIfOpen(LOGIN_LABEL);
  await createWebviewWindow({
    label: LOGIN_LABEL,
    url: `${service}&continue=${encodeURIComponent(youtubeHome())}`,
    title: translate("settings:youtube.loginWindowTitle"),
    width: 500,
    height: 700,
    resizable: true,
    decorations: true,
    center: true,
  }).catch(() => undefined);
}

/** Loads the sign-out page in a hidden window of the shared profile and closes it 4 s later. */
export async function signOutInBackground(): Promise<void> {
  if (!shellApi()) return;
  await closeIfOpen(LOGOUT_LABEL);
  await createWebviewWindow({
    label: LOGOUT_LABEL,
    url: `${accountsBase}/Logout`,
    title: translate("settings:youtube.logoutWindowTitle"),
    width: 480,
    height: 600,
    visible: false,
    center: true,
  }).catch(() => undefined);
  setTimeout(() => void closeWindow(LOGOUT_LABEL).catch(() => undefined), LOGOUT_CLOSE_AFTER_MS);
}
