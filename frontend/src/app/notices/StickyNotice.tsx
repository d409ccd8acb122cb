import type { ReactNode } from "react";
import { useTranslation } from "@/shared/i18n";
import { CloseButton } from "@/shared/ui";

/** A notice that stays until the singer closes it: for what must not pass unread. Placed by the
 *  layout, with the others that stay. */
export function StickyNotice(props: {
  testId: string;
  title: string;
  body: string;
  children?: ReactNode;
  onClose: () => void;
}) {
  const { t: common } = useTranslation("common");
  return (
    <div
      role="alert"
      data-testid={props.testId}
      className="flex items-start gap-3 rounded-xl border border-amber-200 bg-amber-50 px-4 py-2 text-sm text-amber-800 short:py-1"
    >
      <div className="min-w-0 flex-1">
        <p className="font-bold">{props.title}</p>
        <p className="mt-1 text-xs">{props.body}</p>
        {props.children}
      </div>
      <CloseButton
        label={common("close")}
        onClick={props.onClose}
        tone="onColour"
        className="shrink-0"
      />
    </div>
  );
}
