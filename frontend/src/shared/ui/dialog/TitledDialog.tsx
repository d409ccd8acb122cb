import type { ReactNode } from "react";
import { DialogHeader } from "./DialogHeader";
import { ResizableDialog, type ResizableDialogProps } from "./ResizableDialog";

type Props = Omit<ResizableDialogProps, "className" | "children"> & {
  title: string;
  closeLabel: string;
  testId: string;
  /** Before the title. */
  icon?: string;
  /** In the title line, between the title and the close cross. */
  headerExtras?: ReactNode;
  /** False hides the close cross, as while the dialog's work must not be left. */
  closable?: boolean;
  children: ReactNode;
};

/** A white dialog with its title and a close cross above its body. */
export function TitledDialog({
  title,
  closeLabel,
  testId,
  icon,
  headerExtras,
  closable = true,
  children,
  ...frame
}: Props) {
  return (
    <ResizableDialog {...frame} className="rounded-xl bg-white shadow-2xl">
      <div data-testid={testId} className="flex h-full flex-col gap-3 p-4">
        <DialogHeader
          title={title}
          closeLabel={closeLabel}
          onClose={closable ? frame.onClose : undefined}
          icon={icon}
        >
          {headerExtras}
        </DialogHeader>
        {children}
      </div>
    </ResizableDialog>
  );
}
