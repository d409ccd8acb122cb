import type { ReactNode } from "react";

/** A plain surface card of the welcome screen. */
export function Card({ children, testId }: { children: ReactNode; testId?: string }) {
  return (
    <div
      data-testid={testId}
      className="flex flex-col gap-5 rounded-2xl border border-slate-200 bg-white p-6 shadow-[0_12px_32px_-16px_rgb(15_23_42/0.18)]"
    >
      {children}
    </div>
  );
}
