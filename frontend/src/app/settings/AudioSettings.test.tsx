import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { initTranslation } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { TEXT_TABLES } from "../textTables";
import { AudioSettings } from "./AudioSettings";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the settings dialog", () => {
  it("opens each tab at its top, whatever the tab before was scrolled to", () => {
    installShell({});
    render(<AudioSettings open onClose={() => {}} />);
    screen.getByTestId("settings-body").scrollTop = 600;
    fireEvent.click(screen.getByTestId("tab-other"));
    expect(screen.getByTestId("settings-body").scrollTop).toBe(0);
  });
});
