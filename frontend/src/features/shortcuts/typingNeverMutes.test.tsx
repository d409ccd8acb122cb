import { act, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { ConfirmDialog, ContextMenu, ResizableDialog } from "@/shared/ui";
import { forgetMicKeyState, onMicKeyDown } from "./micMuteKey";

// A singer who types while a dialog, menu or form is open types text: the M key that mutes the
// microphone stands aside until all of them are closed, wherever the focus is.

const muted = () => useAudioStore.getState().channels.vocal.muted;
/** Types "m" where the focus is, as the window would deliver it. */
const typeM = () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "m" });

/** A report-like dialog: a choice that gives way to a text step. */
function Steps({ onClose }: { onClose: () => void }) {
  const [step, setStep] = useState<"choose" | "text">("choose");
  return (
    <ResizableDialog open onClose={onClose} name="steps" defaultWidth={600} defaultHeight={400}>
      {step === "choose" ? (
        <button type="button" onClick={() => setStep("text")}>
          other request
        </button>
      ) : (
        <textarea aria-label="request" />
      )}
    </ResizableDialog>
  );
}

describe("typing never mutes the microphone", () => {
  beforeEach(() => {
    forgetMicKeyState();
    useAudioStore.getState().setMute("vocal", false);
    window.addEventListener("keydown", onMicKeyDown);
  });
  afterEach(() => window.removeEventListener("keydown", onMicKeyDown));

  it("while a dialog with a field is open: the field has the focus from the start", () => {
    const { unmount } = render(
      <ResizableDialog
        open
        onClose={() => {}}
        name="profile"
        defaultWidth={600}
        defaultHeight={400}
      >
        <select aria-label="language">
          <option>ja</option>
        </select>
        <input aria-label="user id" />
      </ResizableDialog>,
    );
    expect(document.activeElement).toBe(screen.getByLabelText("user id"));
    typeM();
    expect(muted()).toBe(false);
    unmount();
    typeM();
    expect(muted()).toBe(true);
  });

  it("when the focused control of a step goes away, the next step's field takes the focus", async () => {
    render(<Steps onClose={() => {}} />);
    const choice = screen.getByText("other request");
    choice.focus();
    fireEvent.click(choice);
    // The observer hears of the removal once the update is done.
    await act(async () => {});
    expect(document.activeElement).toBe(screen.getByLabelText("request"));
    typeM();
    expect(muted()).toBe(false);
  });

  it.each([
    [
      "a question",
      <ConfirmDialog
        key="q"
        title="Quit?"
        confirmLabel="Quit"
        onConfirm={() => {}}
        onCancel={() => {}}
        testId="quit"
      />,
    ],
    [
      "a menu",
      <ContextMenu key="m" pos={{ x: 0, y: 0 }} onClose={() => {}}>
        <button type="button">entry</button>
      </ContextMenu>,
    ],
  ])("while %s without a field is open, with the focus on its box", (_, open) => {
    const { unmount } = render(open);
    const box = document.activeElement as HTMLElement;
    expect(box.tagName).toBe("DIV");
    // Shift+Tab from the box itself wraps round to its last control, never out to the page.
    fireEvent.keyDown(box, { key: "Tab", shiftKey: true });
    expect(document.activeElement?.tagName).toBe("BUTTON");
    box.focus();
    typeM();
    expect(muted()).toBe(false);
    unmount();
    typeM();
    expect(muted()).toBe(true);
  });
});
