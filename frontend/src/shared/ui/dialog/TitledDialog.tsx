import type { ReactNode } from "react";
import { ResizableDialog, type ResizableDialogProps } from "./ResizableDialog";

type Props = Omit<ResizableDialogProps, "className" | "children"> & {
  title: string;
  closeLabel: string;
  testId: string;
  children: ReactNode;
};

/** A white dialog with its title and a close cross above its body. */
export function TitledDialog({ title, closeLabel, testId, children, ...frame }: Props) {
  return (
    <ResizableDialog {...frame} className="rounded-xl bg-white shadow-2xl">
      <div data-testid={testId} className="flex h-full flex-col gap-3 p-4">
        <header className="flex items-center justify-between">
          <h2 className="text-sm font-bold text-slate-800">{title}</h2>
          <button
            type="button"
            aria-label={closeLabel}
            onClick={frame.onClose}
            className="text-slate-400 hover:text-slate-700"
          >
            ×
          </button>
        </header>
        {children}
      </div>
    </ResizableDialog>
  );
}
