import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { Backdrop } from "../dialog/Backdrop";
import { FloatingPanel } from "./FloatingPanel";
import { DEFAULT_PANELS, usePanelLayoutStore } from "./panelLayoutStore";

function resizeWindow(width: number, height: number) {
  Object.assign(window, { innerWidth: width, innerHeight: height });
}

function showPanel() {
  render(
    <FloatingPanel id="vcomp" open onClose={() => {}}>
      <div data-drag-handle>
        <span>VComp</span>
        <button type="button">Bypass</button>
      </div>
      <p>body</p>
    </FloatingPanel>,
  );
  return screen.getByTestId("floating-panel-vcomp");
}

function drag(from: Element, dx: number, dy: number) {
  fireEvent.mouseDown(from, { clientX: 500, clientY: 300 });
  fireEvent.mouseMove(document, { clientX: 500 + dx, clientY: 300 + dy });
  fireEvent.mouseUp(document);
}

const position = (panel: HTMLElement) => [panel.style.left, panel.style.top];
const record = () => usePanelLayoutStore.getState().panels.vcomp;

describe("FloatingPanel", () => {
  beforeEach(() => {
    resizeWindow(1280, 800);
    usePanelLayoutStore.setState({ panels: { ...DEFAULT_PANELS }, topZ: 1000 });
  });

  it("opens at its default position above the tie of first start", () => {
    const panel = showPanel();
    expect(position(panel)).toEqual(["120px", "80px"]);
    expect(panel.style.zIndex).toBe("1001");
  });

  it.each([
    ["far left and up", -5000, -5000, ["0px", "0px"]],
    ["far right and down", 5000, 5000, ["1180px", "760px"]],
    ["within the window", 30, -20, ["150px", "60px"]],
  ])("keeps part of the panel in the window when dragged %s", (_, dx, dy, expected) => {
    const panel = showPanel();
    drag(screen.getByText("VComp"), dx, dy);
    expect(position(panel)).toEqual(expected);
    expect(record()).toMatchObject({ x: Number.parseInt(expected[0] ?? "", 10), positioned: true });
  });

  it("writes storage once, on release, not while moving", () => {
    showPanel();
    localStorage.clear();
    fireEvent.mouseDown(screen.getByText("VComp"), { clientX: 0, clientY: 0 });
    fireEvent.mouseMove(document, { clientX: 10, clientY: 10 });
    expect(localStorage.getItem("vantor.panel_layout")).toBeNull();
    fireEvent.mouseUp(document);
    expect(localStorage.getItem("vantor.panel_layout")).toContain('"x":130');
  });

  it("does not drag from a control or from outside the handle, but still raises the panel", () => {
    const panel = showPanel();
    usePanelLayoutStore.getState().bringToFront("tessel_eq");
    drag(screen.getByRole("button", { name: "Bypass" }), 200, 200);
    drag(screen.getByText("body"), 200, 200);
    expect(position(panel)).toEqual(["120px", "80px"]);
    expect(record()?.positioned).toBe(false);
    expect(panel.style.zIndex).toBe("1003");
  });

  it("pulls a position stored in a larger window back inside, so it can be dragged again", () => {
    usePanelLayoutStore.getState().setPosition("vcomp", 1800, 1000);
    resizeWindow(1024, 600);
    const panel = showPanel();
    expect(position(panel)).toEqual(["924px", "560px"]);
    drag(screen.getByText("VComp"), -400, -300);
    expect(record()).toMatchObject({ x: 524, y: 260 });
  });

  it.each([
    ["the reverb", "velour_verb", 640, 420, ["380px", "176px"]],
    ["the gate", "quince_gate", 720, 420, ["300px", "110px"]],
    ["a panel taller than the window", "vcomp", 400, 900, ["120px", "0px"]],
  ])("opens %s wholly inside a 1024 × 600 window", (_, id, width, tall, expected) => {
    resizeWindow(1024, 600);
    const scrollHeight = vi
      .spyOn(HTMLElement.prototype, "scrollHeight", "get")
      .mockReturnValue(tall);
    render(
      <FloatingPanel id={id} open onClose={() => {}} width={width} fitHeight>
        <p>body</p>
      </FloatingPanel>,
    );
    expect(position(screen.getByTestId(`floating-panel-${id}`))).toEqual(expected);
    scrollHeight.mockRestore();
  });
});

function Panels({ modal = false }: { modal?: boolean }) {
  const [open, setOpen] = useState({ vcomp: true, tessel_eq: true });
  return (
    <>
      {(["vcomp", "tessel_eq"] as const).map((id) => (
        <FloatingPanel
          key={id}
          id={id}
          open={open[id]}
          onClose={() => setOpen((o) => ({ ...o, [id]: false }))}
        >
          <input aria-label={`${id} field`} />
        </FloatingPanel>
      ))}
      {modal && (
        <Backdrop onDismiss={() => {}} layer={1}>
          <p>modal</p>
        </Backdrop>
      )}
    </>
  );
}

describe("Escape and the floating panels", () => {
  const shown = () =>
    ["vcomp", "tessel_eq"].filter((id) => screen.queryByTestId(`floating-panel-${id}`));

  beforeEach(() => usePanelLayoutStore.setState({ panels: { ...DEFAULT_PANELS }, topZ: 1000 }));

  it("closes the panel in front first, then the next, never from a field", () => {
    render(<Panels />);
    fireEvent.keyDown(screen.getByLabelText("vcomp field"), { key: "Escape" });
    expect(shown()).toEqual(["vcomp", "tessel_eq"]);
    fireEvent.mouseDown(screen.getByTestId("floating-panel-vcomp"));
    fireEvent.keyDown(window, { key: "Escape" });
    expect(shown()).toEqual(["tessel_eq"]);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(shown()).toEqual([]);
  });

  it("leaves Escape to a modal dialog that is open", () => {
    render(<Panels modal />);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(shown()).toEqual(["vcomp", "tessel_eq"]);
  });
});
