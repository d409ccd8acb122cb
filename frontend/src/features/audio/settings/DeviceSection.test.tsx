import { render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { type MonitorFallback, useAudioStore } from "../store";
import { DeviceSection } from "./DeviceSection";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() =>
  useAudioStore.setState({
    devices: {
      inputs: [{ name: "Interface", is_default: true, is_vb_cable: false }],
      outputs: [{ name: "Interface", is_default: true, is_vb_cable: false }],
      error: null,
    },
    monitorDevice: "Headphones",
  } as never),
);

const monitorLabel = () => {
  const select = screen.getByTestId("device-monitor") as HTMLSelectElement;
  return select.selectedOptions[0]?.textContent;
};

describe("the monitor choice", () => {
  it("shows a monitor whose device is gone as off, on no other device", () => {
    const off: MonitorFallback = {
      requested: "Headphones",
      actual: null,
      reason: "device_not_found",
    };
    useAudioStore.setState({ monitorFallback: off });
    render(<DeviceSection />);
    expect(monitorLabel()).toBe("Headphones — monitor off (device gone)");
    expect(screen.getByTestId("monitor-fallback").textContent).toContain(
      '"Headphones" is gone, so the monitor is off',
    );
  });

  it.each<[string, MonitorFallback | null, string]>([
    ["playing", null, "Headphones"],
    [
      "a saved device missing",
      { requested: "Headphones", actual: null, reason: "persisted_missing" },
      "Headphones",
    ],
  ])("names the device plainly when the monitor is %s", (_, fallback, label) => {
    useAudioStore.setState({ monitorFallback: fallback });
    render(<DeviceSection />);
    expect(monitorLabel()).toBe(label);
  });
});
