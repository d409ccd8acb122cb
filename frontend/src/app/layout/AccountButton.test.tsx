import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { initTranslation } from "@/shared/i18n";
import { TEXT_TABLES } from "../textTables";
import { AccountButton } from "./AccountButton";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the account menu's log out", () => {
  it("asks first; Escape or Cancel keeps the user signed in", () => {
    const onLogout = vi.fn();
    render(
      <AccountButton user={{ name: "Kiko", avatar: "", loggedIn: true }} onLogout={onLogout} />,
    );
    const logOut = () => {
      fireEvent.click(screen.getByTestId("account-button"));
      fireEvent.click(screen.getByTestId("menu-logout"));
    };
    logOut();
    expect(screen.queryByTestId("account-menu")).toBeNull();
    fireEvent.keyDown(window, { key: "Escape" });
    logOut();
    fireEvent.click(screen.getByTestId("logout-confirm-cancel"));
    expect(onLogout).not.toHaveBeenCalled();
    logOut();
    fireEvent.click(screen.getByTestId("logout-confirm-yes"));
    expect(onLogout).toHaveBeenCalledTimes(1);
    expect(screen.queryByTestId("logout-confirm")).toBeNull();
  });
});
