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
    fireEvent.click(screen.getByTestId("shortcuts-save"));
    expect((await screen.findByText("Saved ✓")).textContent).toBe("Saved ✓");
    expect(shell.named("save_shortcut_bindings")[0]?.args).toEqual({
      bindings: [{ ...LIST[0], enabled: false }],
    });
  });
});
