import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { InsertPluginAdd, SendPluginSlot } from "./PluginSlots";
import { usePluginStore } from "./store";
import { chainSlot } from "./testing";

const initial = usePluginStore.getState();
const refuse = (why: string) => () => {
  throw why;
};

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => {
  usePluginStore.setState(initial, true);
  installShell({
    get_effect_chain_info: () => [],
    get_effect_chain_status: () => [],
    get_send2_chain_info: () => [],
    get_send2_chain_status: () => [],
    add_vst3_plugin: refuse("The insert refused it"),
    add_send2_plugin: refuse("The send refused it"),
  });
});

describe("a failed plug-in edit", () => {
  it("is told in words beside the chain it failed on, until closed", async () => {
    render(
      <>
        <InsertPluginAdd />
        <SendPluginSlot send={2} />
      </>,
    );
    await act(() => usePluginStore.getState().add("send2", "/p/a.vst3"));
    expect(screen.getByTestId("plugin-error-send2").textContent).toContain("The send refused it");
    expect(screen.queryByTestId("plugin-error-insert")).toBeNull();

    await act(() => usePluginStore.getState().add("insert", "/p/b.vst3"));
    expect(screen.getByTestId("plugin-error-insert").textContent).toContain(
      "The insert refused it",
    );
    expect(screen.queryByTestId("plugin-error-send2")).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("a send's plug-in held in its place", () => {
  it("is drawn by the frame's held row, not as a loaded plug-in", async () => {
    const held = { ...chainSlot(0, "Crashy"), bypassed: true, has_editor: false, held: true };
    installShell({
      get_send2_chain_info: () => [held],
      get_send2_chain_status: () => ["[VST3] Crashy"],
    });
    render(
      <SendPluginSlot send={2} held={(slot) => <span data-testid="held-row">{slot.name}</span>} />,
    );
    expect((await screen.findByTestId("held-row")).textContent).toBe("Crashy");
    expect(screen.queryByTestId("send2-plugin-name")).toBeNull();
  });
});

describe("a send's plug-in being added", () => {
  it("shows by name as loading in place of the choice until the add has ended", async () => {
    let finish = (_index: number) => {};
    installShell({
      get_send2_chain_info: () => [],
      get_send2_chain_status: () => [],
      add_send2_plugin: () =>
        new Promise<number>((resolve) => {
          finish = resolve;
        }),
    });
    render(<SendPluginSlot send={2} />);
    let added = Promise.resolve(false);
    act(() => {
      added = usePluginStore.getState().add("send2", "/usr/lib/vst3/ZamDelay.vst3");
    });
    expect(screen.getByTestId("send2-plugin-loading").textContent).toBe("ZamDelay · Loading…");
    expect(screen.queryByTestId("send2-plugin-choose")).toBeNull();
    await act(async () => {
      finish(0);
      await added;
    });
    expect(screen.queryByTestId("send2-plugin-loading")).toBeNull();
  });
});
