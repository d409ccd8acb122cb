import { shellCall } from "./call";

/** The program's version as the shell reports it, such as "0.7.11". */
export function appVersion(): Promise<string> {
  return shellCall<string>("app", "version");
}

/** The settings the core hands the page: addresses only, never a secret. */
export interface PageSettings {
  /** The video service's watch pages; "" when the configured one was refused. */
  youtube_url: string;
  /** Google's account pages, for the YouTube sign-in and sign-out windows. */
  google_accounts_url: string;
}

export function pageSettings(): Promise<PageSettings> {
  return shellCall<PageSettings>("app", "settings");
}
