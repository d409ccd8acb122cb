import { beforeEach, describe, expect, it } from "vitest";
import { installShell } from "@/test/standIn";
import { isDestructiveGuestOpAllowed, useAuthStore } from ".";
import { ACCOUNTS_KEY, ACTIVE_ACCOUNT_KEY, USER_PROFILE_KEY } from "./user";

const initial = useAuthStore.getState();
const guest = JSON.stringify({ name: "Guest_abc", avatar: "", loggedIn: true });

beforeEach(() => useAuthStore.setState(initial, true));

describe("the start-up restore", () => {
  it.each([
    ["a stored guest", { [USER_PROFILE_KEY]: guest }, null, "guest"],
    [
      "a guest beside an active account id",
      { [USER_PROFILE_KEY]: guest, [ACTIVE_ACCOUNT_KEY]: "p1" },
      null,
      "loggedOut",
    ],
    ["a stored web-service session", { [USER_PROFILE_KEY]: guest }, "token", "loggedOut"],
    ["nothing", {}, null, "loggedOut"],
  ])("%s", async (_, stored: Record<string, string>, token, mode) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    installShell({ auth_refresh_token_load: () => token });
    await useAuthStore.getState().restoreSession();
    expect(useAuthStore.getState()).toMatchObject({ mode, sessionRestored: true });
  });
});

describe("whether guest data may go", () => {
  it("only when no account trace is left, and never on a doubt", async () => {
    installShell({ auth_refresh_token_load: () => null });
    expect(await isDestructiveGuestOpAllowed()).toBe(true);
    installShell({
      auth_refresh_token_load: () => {
        throw "locked";
      },
    });
    expect(await isDestructiveGuestOpAllowed()).toBe(false);
    localStorage.setItem(ACCOUNTS_KEY, JSON.stringify([{ public_id: "p1", display_name: "A" }]));
    useAuthStore.setState({
      accounts: [
        {
          public_id: "p1",
          display_name: "A",
          user_handle: "a",
          profile_image_url: null,
          added_at: "",
        },
      ],
    });
    installShell({ auth_refresh_token_load: () => null });
    expect(await isDestructiveGuestOpAllowed()).toBe(false);
  });
});
