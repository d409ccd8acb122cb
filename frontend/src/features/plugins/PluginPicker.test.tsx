import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation } from "@/shared/i18n";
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

describe("the plug-in picker's lines", () => {
  it("word what the core knows nothing of in the user's language", async () => {
    installShell({});
    const plugin = { path: "/p/a.vst3", format: "VST3", sub_categories: "", has_dll: true };
    usePluginStore.setState({
      plugins: [
        { ...plugin, name: "Alpha", vendor: "Unknown", category: "Audio Module" },
        { ...plugin, name: "Beta", vendor: "Zam", category: "Effect", sub_categories: "Fx|Delay" },
      ] as never,
      scanning: false,
      error: null,
    });
    await act(async () => {
      await changeLanguage("de");
    });
    try {
      render(<PluginPicker open target="insert" onPick={() => {}} onClose={() => {}} />);
      const lines = screen.getAllByTestId("picker-plugin").map((line) => line.textContent);
      expect(lines).toEqual(["AlphaHersteller unbekanntAudiomodul", "BetaZamFx|Delay"]);
    } finally {
      await act(async () => {
        await changeLanguage("en");
      });
    }
  });
});
