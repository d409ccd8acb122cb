import type { CoreStatus } from "./store";

const TONE: Record<CoreStatus["kind"], string> = {
  connected: "bg-success shadow-[0_0_8px_var(--color-success)]",
  checking: "bg-warning animate-pulse",
  failed: "bg-accent",
  preview: "bg-slate-300",
};

/** A small round light in the colour of the connection's state. */
export function StatusLight({ kind }: { kind: CoreStatus["kind"] }) {
  return <span aria-hidden="true" className={`inline-block size-2.5 rounded-full ${TONE[kind]}`} />;
}
