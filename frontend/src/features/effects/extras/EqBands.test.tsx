import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { EFFECT_DEFAULTS } from "@/shared/ipc/defaults";
import { installShell } from "@/test/standIn";
import { useTesselEqStore } from "../store/effects";
import { EqBands } from "./EqBands";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const band = { freq: 1000, gain_db: 0, q: 0.7, filter_type: "peak", enabled: true };

describe("the equaliser's band mutes", () => {
  it("are unlit while the bands play, and lit only on the band that is muted", () => {
    installShell({ tessel_eq_set_band: () => null, tessel_eq_save_state: () => null });
    useTesselEqStore.setState({
      state: {
        ...EFFECT_DEFAULTS.tessel_eq,
        bands: Array.from({ length: 6 }, () => ({ ...band })),
      },
    });
    render(<EqBands />);
    const pressed = () =>
      [0, 1, 2, 3, 4, 5].map((i) =>
        screen.getByTestId(`eq-mute-${i}`).getAttribute("aria-pressed"),
      );
    expect(pressed()).toEqual(["false", "false", "false", "false", "false", "false"]);
    expect(screen.getByTestId("eq-mute-0").title).toBe("Click to mute this band");
    fireEvent.click(screen.getByTestId("eq-mute-2"));
    expect(pressed()).toEqual(["false", "false", "true", "false", "false", "false"]);
    expect(screen.getByTestId("eq-mute-2").title).toBe("Click to enable this band");
  });
});
