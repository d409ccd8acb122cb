import { useEffect, useRef } from "react";
import type { ShownLine } from "../conversation";

/** The chat so far, scrolled to its newest line; it can be selected and copied, answers too. */
export function ChatThread({ lines }: { lines: ShownLine[] }) {
  const list = useRef<HTMLOListElement>(null);
  // biome-ignore lint/correctness/useExhaustiveDependencies: every new line scrolls to the newest
  useEffect(() => {
    const shown = list.current;
    if (shown) shown.scrollTop = shown.scrollHeight;
  }, [lines]);
  return (
    <ol ref={list} className="flex min-h-0 flex-1 select-text flex-col gap-2 overflow-y-auto">
      {lines.map((line) => (
        <li
          key={line.key}
          className={`max-w-[80%] whitespace-pre-wrap rounded-xl px-3 py-2 text-sm ${line.role === "bot" ? "self-start bg-slate-100 text-slate-800" : "self-end bg-primary text-white"}`}
        >
          {line.text}
        </li>
      ))}
    </ol>
  );
}
