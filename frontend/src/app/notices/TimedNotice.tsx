import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { CloseButton, hasOpenDialog, isComposing, isFieldTarget } from "@/shared/ui";

interface TimedNoticeProps {
  /** Nothing is drawn while it is null. */
  text: string | null;
  /** Changes with every new notice, so that the same text shown again gets its full time. */
  serial?: number;
  lifetimeMs: number;
  onClose: () => void;
  place: "top" | "bottomRight";
  tone: "warning" | "success";
  icon: string;
  zIndex: number;
  testId: string;
  /** Escape closes it before a floating panel, while no dialog is open and no field has the key. */
  closeOnEscape?: boolean;
}

const PLACES = {
  top: "top-20 left-1/2 -translate-x-1/2",
  bottomRight: "right-4 bottom-14",
};

const TONES = {
  warning: "border border-amber-300 bg-amber-100 text-amber-800",
  success: "bg-success text-white",
};

/** One notice with a close cross that closes itself after its lifetime, counted from when it was set. */
export function TimedNotice({
  text,
  serial,
  lifetimeMs,
  onClose,
  closeOnEscape,
  ...look
}: TimedNoticeProps) {
  const { t } = useTranslation("common");
  useEffect(() => {
    if (text === null || !closeOnEscape) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented || isComposing(event)) return;
      if (isFieldTarget(event.target) || hasOpenDialog()) return;
      event.preventDefault();
      onClose();
    };
    // Heard while capturing, so that it is the notice's Escape and not also a panel's.
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [text, closeOnEscape, onClose]);
  // biome-ignore lint/correctness/useExhaustiveDependencies: a new serial restarts the timer
  useEffect(() => {
    if (text === null) return;
    const timer = setTimeout(onClose, lifetimeMs);
    return () => clearTimeout(timer);
  }, [text, serial, lifetimeMs, onClose]);
  if (text === null) return null;
  return (
    <div
      role="alert"
      data-testid={look.testId}
      className={`fixed flex max-w-[520px] items-start gap-2 rounded-xl px-4 py-2.5 text-sm font-bold shadow-lg ${PLACES[look.place]} ${TONES[look.tone]}`}
      style={{ zIndex: look.zIndex }}
    >
      <span aria-hidden>{look.icon}</span>
      <span className="min-w-0 break-words">{text}</span>
      <CloseButton label={t("close")} onClick={onClose} tone="onColour" className="ml-2 shrink-0" />
    </div>
  );
}
