import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { usePanelLayoutStore } from "@/shared/ui";
import { installShell } from "@/test/standIn";
import { useOkeNormStore, useVocalLevelerStore } from "./store";
import { ToolsRow } from "./ToolsRow";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the loudness tools' panels", () => {
  it("open from their chips, send what is turned, and show the core's meters", async () => {
    const core = installShell({
      oke_norm_get_state: () => ({ in_lufs: -24.25, gain_db: 6, out_lufs: -18.25 }),
      oke_norm_set_bypass: () => null,
      oke_norm_set_target_lufs: () => null,
      vocal_leveler_set_follow_oke: () => null,
    });
    expect(usePanelLayoutStore.getState().panels.leveler).toBeDefined();
    // The start-up pass has its own case below; here only what is turned is sent.
    useOkeNormStore.setState({ initialized: true });
    useVocalLevelerStore.setState({ initialized: true });
    render(<ToolsRow />);
    fireEvent.click(screen.getByTestId("tool-normalizer"));
    const meters = screen.getByTestId("tool-meters-normalizer");
    await waitFor(() => expect(meters.textContent).toContain("-24.3 LUFS"));
    expect(meters.textContent).toContain("+6.0 dB");

    fireEvent.click(screen.getByTestId("tool-power-normalizer"));
    expect(core.named("oke_norm_set_bypass").at(-1)?.args).toEqual({ bypass: false });
    const target = screen.getByRole("slider", { name: "Target" });
    fireEvent.keyDown(target, { key: "ArrowUp" });
    expect(useOkeNormStore.getState().params.target_lufs).toBeCloseTo(-17.76);
    expect(core.named("oke_norm_set_target_lufs")).toHaveLength(1);

    // One panel at a time: the leveller's chip swaps it for its own.
    fireEvent.click(screen.getByTestId("tool-leveler"));
    expect(screen.queryByTestId("tool-panel-normalizer")).toBeNull();
    act(() => fireEvent.click(screen.getByTestId("leveler-follow")));
    expect(useVocalLevelerStore.getState().params.follow_oke).toBe(true);
    expect(core.named("vocal_leveler_set_follow_oke")[0]?.args).toEqual({ followOke: true });
    fireEvent.click(screen.getByTestId("tool-leveler"));
    expect(screen.queryByTestId("tool-panel-leveler")).toBeNull();
  });

  it("send both tools' stored settings to the core when the row first shows", async () => {
    const core = installShell({
      oke_norm_set_bypass: () => null,
      vocal_leveler_set_bypass: () => null,
    });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    useOkeNormStore.setState((s) => ({
      params: { ...s.params, bypass: false },
      initialized: false,
    }));
    useVocalLevelerStore.setState({ initialized: false });
    render(<ToolsRow />);
    await waitFor(() =>
      expect(core.named("oke_norm_set_bypass").at(-1)?.args).toEqual({ bypass: false }),
    );
    await waitFor(() => expect(core.named("vocal_leveler_set_bypass")).toHaveLength(1));
    vi.restoreAllMocks();
  });
});

describe("the tools row", () => {
  it("offers only the tools this version has", () => {
    render(<ToolsRow />);
    expect(screen.getAllByRole("button").map((b) => b.dataset.testid)).toEqual([
      "tool-normalizer",
      "tool-leveler",
    ]);
  });
});
