import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ContextMenu } from "./ContextMenu";
import { ContextMenuItem } from "./ContextMenuItem";

function openMenu() {
  const onClose = vi.fn();
  const onRemove = vi.fn();
  render(
    <ContextMenu pos={{ x: 1270, y: 790 }} onClose={onClose} header="ZamVerb">
      <ContextMenuItem label="Bypass" onClick={() => {}} disabled />
      <ContextMenuItem label="Remove" onClick={onRemove} danger />
    </ContextMenu>,
  );
  act(() => vi.runAllTimers());
  return { onClose, onRemove };
}

describe("ContextMenu", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("opens at the pointer, unmoved near the window's corner, above every other layer", () => {
    openMenu();
    const menu = screen.getByTestId("context-menu");
    expect([menu.style.left, menu.style.top, menu.style.zIndex]).toEqual([
      "1270px",
      "790px",
      "10000",
    ]);
  });

  it("stays open for clicks on a disabled item or the header", () => {
    const { onClose } = openMenu();
    fireEvent.click(screen.getByRole("menuitem", { name: "Bypass" }));
    fireEvent.click(screen.getByText("ZamVerb"));
    expect(onClose).not.toHaveBeenCalled();
  });

  it("runs an item's action without closing by itself", () => {
    const { onClose, onRemove } = openMenu();
    fireEvent.click(screen.getByRole("menuitem", { name: "Remove" }));
    expect(onRemove).toHaveBeenCalledOnce();
    expect(onClose).not.toHaveBeenCalled();
  });

  it("closes on a click or right-click outside, and keeps the web view's menu away inside", () => {
    const { onClose } = openMenu();
    const inside = fireEvent.contextMenu(screen.getByText("ZamVerb"));
    expect(inside).toBe(false);
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(document.body);
    fireEvent.contextMenu(document.body);
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  it("is not closed by the right-click that opened it", () => {
    const onClose = vi.fn();
    render(
      <ContextMenu pos={{ x: 0, y: 0 }} onClose={onClose}>
        {null}
      </ContextMenu>,
    );
    fireEvent.contextMenu(document.body);
    expect(onClose).not.toHaveBeenCalled();
  });
});
