import { isInShell, openExternalUrl } from "@/shared/ipc/commands";
import { xProfileAddress } from "./mapping";

// The X and YouTube links of a profile. A stored or service-supplied address is never a link
// inside the page (which holds every command): it opens in the system browser, and only when it
// is an http or https address.

const NAME = /^[A-Za-z0-9_]+$/;

const asUrl = (text: string) => {
  try {
    return new URL(text.startsWith("http") ? text : `https://${text}`);
  } catch {
    return null;
  }
};

/** The X user name and profile address from what was typed. */
export function xLinkOf(input: string): { name: string; url: string } | null {
  const typed = input.trim();
  if (!typed) return null;
  const bare = typed.replace(/^@/, "");
  const first = asUrl(bare)?.pathname.split("/").filter(Boolean)[0] ?? "";
  const name = NAME.test(first) ? first : NAME.test(bare) ? bare : bare.slice(0, 20);
  return { name, url: typed.startsWith("http") ? typed : (xProfileAddress(name) ?? "") };
}

/** The YouTube channel name and address from what was typed. */
export function youTubeLinkOf(input: string): { name: string; url: string } | null {
  const typed = input.trim();
  if (!typed) return null;
  const parts = asUrl(typed)?.pathname.split("/").filter(Boolean) ?? [];
  const [first = "", second] = parts;
  const name = first.startsWith("@")
    ? first
    : (first === "channel" || first === "c") && second
      ? second
      : "YouTube";
  return { name, url: typed.startsWith("http") ? typed : `https://${typed}` };
}

/** Whether an address may be opened at all: http or https, nothing else. */
export function isWebAddress(text: string | null | undefined): text is string {
  if (!text) return false;
  try {
    const { protocol } = new URL(text);
    return protocol === "http:" || protocol === "https:";
  } catch {
    return false;
  }
}

export function openWebAddress(text: string | null | undefined): void {
  if (!isWebAddress(text) || !isInShell()) return;
  openExternalUrl(text).catch((error: unknown) => console.warn("[Community] open failed:", error));
}
