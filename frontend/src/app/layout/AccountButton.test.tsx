import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { initTranslation } from "@/shared/i18n";
import { TEXT_TABLES } from "../textTables";
import { AccountButton } from "./AccountButton";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the account menu", () => {
  it("opens the song import from its Import entry and closes the menu", () => {
    render(<AccountButton user={{ name: "Guest", loggedIn: true } as never} onLogout={() => {}} />);
    fireEvent.click(screen.getByTestId("account-button"));
    fireEvent.click(screen.getByTestId("menu-import"));
    expect(screen.queryByTestId("account-menu")).toBeNull();
    expect(screen.getByTestId("song-import")).toBeTruthy();
  });
});
