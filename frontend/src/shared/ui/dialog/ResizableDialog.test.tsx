import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { ResizableDialog } from "./ResizableDialog";

function Dialog({ name, closeOnEsc }: { name: string; closeOnEsc?: boolean }) {
  const [open, setOpen] = useState(true);
  return (
    <ResizableDialog
      open={open}
      onClose={() => setOpen(false)}
      name={name}
      defaultWidth={960}
      defaultHeight={720}
      minWidth={620}
      minHeight={480}
      closeOnEsc={closeOnEsc}
    >
      <input aria-label={`${name} field`} />
    </ResizableDialog>
  );
}

const SIZE = { defaultWidth: 600, defaultHeight: 400 };
const isOpen = (name: string) => screen.queryByTestId(`dialog-${name}`) !== null;
const pressEscape = (target: Window | Element = window, init: KeyboardEventInit = {}) =>
  fireEvent.keyDown(target, { key: "Escape", ...init });
const sizeOf = (name: string) => {
  const { width, height } = screen.getByTestId(`dialog-${name}`).style;
  return [width, height];
};

/** A button that opens a dialog holding a field and a button. */
function Opener() {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        open
      </button>
      <ResizableDialog open={open} onClose={() => setOpen(false)} name="focus" {...SIZE}>
        <input aria-label="first" />
        <button type="button">last</button>
      </ResizableDialog>
    </>
  );
}

describe("ResizableDialog", () => {
  beforeEach(() => Object.assign(window, { innerWidth: 1280, innerHeight: 800 }));

  it("closes only the topmost dialog on each Escape", () => {
    render(
      <>
        <Dialog name="first" />
        <Dialog name="second" />
      </>,
    );
    pressEscape();
    expect([isOpen("first"), isOpen("second")]).toEqual([true, false]);
    pressEscape();
    expect(isOpen("first")).toBe(false);
  });

  it("ignores Escape while composing and inside a field", () => {
    render(<Dialog name="one" />);
    pressEscape(window, { isComposing: true });
    pressEscape(window, { keyCode: 229 });
    pressEscape(screen.getByLabelText("one field"));
    expect(isOpen("one")).toBe(true);
  });

  it("counts a dialog with Escape switched off, so the one below stays open too", () => {
    render(
      <>
        <Dialog name="below" />
        <Dialog name="busy" closeOnEsc={false} />
      </>,
    );
    pressEscape();
    expect([isOpen("below"), isOpen("busy")]).toEqual([true, true]);
  });

  it.each([
    ["a stored size fitted to the window", { width: 2000, height: 300 }, 1280, ["1240px", "480px"]],
    ["the minimum in a window too narrow", { width: 700, height: 500 }, 600, ["620px", "500px"]],
    ["the defaults for a text width", { width: "700", height: 500 }, 1280, ["960px", "720px"]],
    ["the defaults for a missing height", { width: 700 }, 1280, ["960px", "720px"]],
  ])("opens at %s", (_, stored, innerWidth, expected) => {
    localStorage.setItem("vantor.modal.sized.size", JSON.stringify(stored));
    Object.assign(window, { innerWidth });
    render(<Dialog name="sized" />);
    expect(sizeOf("sized")).toEqual(expected);
  });

  it("stores the size only at the end of a resize, within the window", () => {
    render(<Dialog name="grip" />);
    fireEvent.pointerDown(screen.getByTestId("dialog-resize-grip"), { clientX: 0, clientY: 0 });
    fireEvent.pointerMove(window, { clientX: 100, clientY: -1000 });
    expect(sizeOf("grip")).toEqual(["1060px", "480px"]);
    expect(localStorage.getItem("vantor.modal.grip.size")).toBeNull();
    fireEvent.pointerMove(window, { clientX: 900, clientY: 50 });
    fireEvent.pointerUp(window);
    expect(JSON.parse(localStorage.getItem("vantor.modal.grip.size") ?? "")).toEqual({
      width: 1240,
      height: 760,
    });
  });

  it("takes the focus on its first field, keeps Tab inside and gives the focus back when it closes", () => {
    render(<Opener />);
    const opener = screen.getByText("open");
    opener.focus();
    fireEvent.click(opener);
    expect(document.activeElement).toBe(screen.getByLabelText("first"));
    const last = screen.getByText("last");
    last.focus();
    fireEvent.keyDown(last, { key: "Tab" });
    expect(document.activeElement).toBe(screen.getByLabelText("first"));
    fireEvent.keyDown(screen.getByLabelText("first"), { key: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(last);
    pressEscape(last);
    expect(isOpen("focus")).toBe(false);
    expect(document.activeElement).toBe(opener);
  });

  it("closes on a click on the backdrop, not on one that began inside the box", () => {
    render(<Dialog name="shade" />);
    const backdrop = screen.getByTestId("dialog-backdrop-shade");
    fireEvent.pointerDown(backdrop);
    fireEvent.pointerDown(screen.getByTestId("dialog-resize-grip"));
    fireEvent.pointerUp(window);
    fireEvent.click(backdrop);
    expect(isOpen("shade")).toBe(true);
    fireEvent.pointerDown(backdrop);
    fireEvent.click(backdrop);
    expect(isOpen("shade")).toBe(false);
  });
});
