import type { ReactNode } from "react";
import { AvatarCircle } from "./AvatarCircle";

/** One person as the friend screen lists them and the My page heads itself: the avatar circle,
    the name, "@" and the id, what follows below them, and the row's buttons at the right. */
export function PersonRow(props: {
  name: string;
  handle: string;
  image?: string | null;
  size?: number;
  /** "li" inside a list; a lone row is a div. */
  element?: "li" | "div";
  testId?: string;
  below?: ReactNode;
  children?: ReactNode;
}) {
  const Element = props.element ?? "div";
  const large = (props.size ?? 36) >= 64;
  return (
    <Element
      data-testid={props.testId}
      className={`flex items-center gap-3 rounded-lg ${large ? "" : "px-2 py-2 hover:bg-slate-50"}`}
    >
      <AvatarCircle image={props.image} name={props.name || props.handle} size={props.size ?? 36} />
      <span className="min-w-0 flex-1">
        <span
          className={`block truncate font-semibold text-slate-800 ${large ? "text-base font-bold text-slate-900" : "text-sm"}`}
        >
          {props.name || props.handle}
        </span>
        <span className="block truncate text-xs text-slate-500">@{props.handle}</span>
        {props.below}
      </span>
      {props.children}
    </Element>
  );
}
