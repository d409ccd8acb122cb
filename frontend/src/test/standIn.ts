import { vi } from "vitest";
import type { GoogleAccount } from "@/shared/ipc/records";

type Handler = (args: Record<string, unknown>) => unknown;

/**
 * A stand-in for the desktop shell: each command answers from `handlers` (a thrown text becomes
 * the core's rejection), unknown commands reject as the dispatcher does. Records every call.
 */
export function installShell(handlers: Record<string, Handler> = {}) {
  const calls: { cmd: string; args: Record<string, unknown> }[] = [];
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd, args });
    const handler = handlers[cmd];
    if (!handler) throw `Command ${cmd} not found`;
    return handler(args);
  });
  const shell = vi.fn(async (plugin: string, op: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd: `${plugin}.${op}`, args });
    return handlers[`${plugin}.${op}`]?.(args) ?? null;
  });
  window.__vantor = {
    label: "main",
    invoke,
    shell,
    listen: (event, handler) => {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => set.delete(handler);
    },
  };
  return {
    calls,
    named: (cmd: string) => calls.filter((c) => c.cmd === cmd),
    /** Delivers an event's payload as the shell does. */
    emit: (event: string, payload: unknown) => {
      for (const handler of listeners.get(event) ?? []) handler(payload);
    },
  };
}

/** A Google sign-in's account with only the members a test cares about given. */
export function googleAccount(members: Partial<GoogleAccount>): GoogleAccount {
  return {
    id: "g-1",
    email: "",
    name: "",
    picture: "",
    id_token: "",
    access_token: "",
    ...members,
  };
}
