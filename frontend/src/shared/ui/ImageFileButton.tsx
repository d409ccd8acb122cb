import { type ReactNode, useRef } from "react";
import { Button } from "./Button";

/** A plain button that lets the user choose one image file and hands it on. */
export function ImageFileButton(props: {
  onFile: (file: File | null) => void;
  disabled?: boolean;
  title?: string;
  children: ReactNode;
}) {
  const chooser = useRef<HTMLInputElement>(null);
  return (
    <>
      <input
        ref={chooser}
        type="file"
        accept="image/*"
        hidden
        onChange={(e) => {
          props.onFile(e.target.files?.[0] ?? null);
          e.target.value = "";
        }}
      />
      <Button
        tone="plain"
        title={props.title}
        disabled={props.disabled}
        onClick={() => chooser.current?.click()}
      >
        {props.children}
      </Button>
    </>
  );
}
