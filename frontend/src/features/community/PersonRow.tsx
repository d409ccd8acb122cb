import type { MouseEvent, ReactNode } from "react";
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
  /** Makes the name a button (the friend screen opens the profile with it); without `onClick`
      the button is there but disabled. */
  nameAction?: { title: string; onClick?: () => void };
  below?: ReactNode;
  /** A right click on the row: its context menu. */
  onContextMenu?: (event: MouseEvent) => void;
  children?: ReactNode;
}) {
  const Element = props.element ?? "div";
  const large = (props.size ?? 36) >= 64;
  const names = (
    <>
      <span
        className={`block truncate font-semibold text-slate-800 ${large ? "text-base font-bold text-slate-900" : "text-sm"}`}
      >
        {props.name || props.handle}
      </span>
      <span className="block truncate text-xs text-slate-500">@{props.handle}</span>
      {props.below}
    </>
  );
  return (
    <Element
      data-testid={props.testId}
      onContextMenu={props.onContextMenu}
      className={`flex items-center gap-3 rounded-lg ${large ? "" : "px-2 py-2 hover:bg-slate-50"}`}
    >
      <AvatarCircle image={props.image} name={props.name || props.handle} size={props.size ?? 36} />
      {props.nameAction ? (
        <button
          type="button"
          title={props.nameAction.title}
          disabled={!props.nameAction.onClick}
          onClick={props.nameAction.onClick}
          className="min-w-0 flex-1 text-left enabled:hover:underline"
        >
          {names}
        </button>
      ) : (
        <span className="min-w-0 flex-1">{names}</span>
      )}
      {props.children}
    </Element>
  );
}
