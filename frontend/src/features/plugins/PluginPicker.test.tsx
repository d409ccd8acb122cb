import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { PluginPicker } from "./PluginPicker";
import { usePluginStore } from "./store";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the plug-in picker's rescan", () => {
  it("says that it runs, and what it found when it ends", async () => {
    let finish: (list: unknown[]) => void = () => {};
    installShell({
      scan_vst3_plugins: () =>
        new Promise((resolve) => {
          finish = resolve;
        }),
    });
    usePluginStore.setState({ plugins: [], scanning: false, error: null });
    render(<PluginPicker open target="insert" onPick={() => {}} onClose={() => {}} />);
    const status = () => screen.getByTestId("picker-scan-status").textContent;
    expect(status()).toBe("");
    fireEvent.click(screen.getByTestId("picker-rescan"));
    expect(status()).toBe("Scanning…");
    const plugin = {
      name: "Zam",
      vendor: "Z",
      path: "/p/zam.vst3",
      category: "Fx",
      format: "VST3",
    };
    await act(async () => finish([plugin, { ...plugin, name: "Zam2" }]));
    expect(status()).toBe("Scan finished: 2 plug-ins found");
  });
});
