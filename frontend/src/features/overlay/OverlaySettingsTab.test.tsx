import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation } from "@/shared/i18n";
import { OverlaySettingsTab } from "./OverlaySettingsTab";
import { useOverlayStore } from "./store";

beforeAll(async () => {
  await initTranslation(TEXT_TABLES);
});

describe("OverlaySettingsTab", () => {
  it("shows the stopped state, then the preview server with its hide list", async () => {
    await act(() => changeLanguage("en"));
    render(<OverlaySettingsTab />);
    expect((screen.getByTestId("overlay-url") as HTMLInputElement).value).toBe("(stopped)");
    expect(screen.getByRole("button", { name: /Copy/ })).toHaveProperty("disabled", true);
    await act(() => useOverlayStore.getState().setShowPlayed(false));
    fireEvent.click(screen.getByTestId("overlay-toggle"));
    await screen.findByText("running :7777");
    expect((screen.getByTestId("overlay-url") as HTMLInputElement).value).toBe(
      "http://127.0.0.1:7777/?template=simple-white-a&hide=played",
    );
  });

  it("rounds a typed outline before the theme is stored", async () => {
    render(<OverlaySettingsTab />);
    fireEvent.click(screen.getByText(/Customize details/));
    fireEvent.change(screen.getByLabelText("Outline #"), { target: { value: "1.5" } });
    expect(useOverlayStore.getState().theme.outline).toBe(2);
  });
});
