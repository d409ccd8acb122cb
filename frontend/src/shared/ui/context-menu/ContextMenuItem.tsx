import type { ReactNode } from "react";

export interface ContextMenuItemProps {
  label: string;
  /** The item's action; the owner closes the menu in it. */
  onClick: () => void;
  disabled?: boolean;
  /** A destructive action, shown in red. */
  danger?: boolean;
  /** A 12 px icon before the label. */
  icon?: ReactNode;
  testId?: string;
}

export function ContextMenuItem({
  label,
  onClick,
  disabled,
  danger,
  icon,
  testId,
}: ContextMenuItemProps) {
  const tone = danger ? "text-red-300 hover:bg-red-500/10" : "text-slate-200 hover:bg-white/5";
  return (
    <button
      type="button"
      role="menuitem"
      data-testid={testId}
      disabled={disabled}
      onClick={onClick}
      className={`flex w-full items-center gap-2 px-3 py-1.5 text-left text-[11px] font-medium ${tone} disabled:cursor-not-allowed disabled:opacity-30 disabled:hover:bg-transparent`}
    >
      {icon !== undefined && <span className="flex size-3 shrink-0 items-center">{icon}</span>}
      {label}
    </button>
  );
}
