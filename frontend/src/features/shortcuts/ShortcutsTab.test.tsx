import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { ShortcutsTab } from "./ShortcutsTab";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const LIST = [{ action: "BreakLock", accelerator: "F9", enabled: true }];

describe("the shortcuts tab", () => {
  it("says why a save was refused and keeps the edits", async () => {
    installShell({
      get_shortcut_bindings: () => LIST,
      save_shortcut_bindings: () => {
        throw "Permission denied (os error 13)";
      },
    });
    render(<ShortcutsTab />);
    const field = await screen.findByDisplayValue("F9");
    fireEvent.change(field, { target: { value: "F10" } });
    fireEvent.click(screen.getByTestId("shortcuts-save"));
    expect((await screen.findByTestId("shortcuts-error")).textContent).toContain(
      "Permission denied (os error 13)",
    );
    expect(screen.getByTestId("shortcuts-save").textContent).toBe("Save");
    expect(screen.getByDisplayValue("F10")).toBeTruthy();
  });

  it("saves the displayed list whole and marks it saved", async () => {
    const shell = installShell({
      get_shortcut_bindings: () => LIST,
      save_shortcut_bindings: () => null,
    });
    render(<ShortcutsTab />);
    fireEvent.click(await screen.findByRole("button", { name: "Break-lock" }));
    // The screen writes Ctrl; the stored list keeps its own name for the key.
    fireEvent.change(screen.getByDisplayValue("F9"), { target: { value: "ctrl+K" } });
    fireEvent.click(screen.getByTestId("shortcuts-save"));
    expect((await screen.findByText("Saved ✓")).textContent).toBe("Saved ✓");
    expect(shell.named("save_shortcut_bindings")[0]?.args).toEqual({
      bindings: [{ ...LIST[0], accelerator: "CmdOrCtrl+K", enabled: false }],
    });
  });

  it("says the keys are only kept, and sets a key by pressing it", async () => {
    installShell({ get_shortcut_bindings: () => LIST });
    render(<ShortcutsTab />);
    expect(screen.getByTestId("shortcuts-stored-only").textContent).toContain("does not act");
    const field = (await screen.findByDisplayValue("F9")) as HTMLInputElement;
    const cases: [KeyboardEventInit, string, boolean][] = [
      [{ key: "M", code: "KeyM", ctrlKey: true, shiftKey: true }, "Ctrl+Shift+M", true],
      [{ key: "Shift", code: "ShiftLeft", shiftKey: true }, "Ctrl+Shift+M", true],
      [{ key: "ArrowRight", code: "ArrowRight", altKey: true }, "Alt+Right", true],
      [{ key: "!", code: "Digit1", metaKey: true, shiftKey: true }, "Ctrl+Shift+1", true],
      [{ key: "F5", code: "F5" }, "F5", true],
      [{ key: "Tab", code: "Tab" }, "F5", false],
      [{ key: "Backspace", code: "Backspace" }, "", true],
    ];
    for (const [init, value, taken] of cases) {
      const kept = fireEvent.keyDown(field, init);
      expect([init.key, field.value, !kept]).toEqual([init.key, value, taken]);
    }
  });
});
