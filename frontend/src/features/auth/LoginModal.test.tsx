import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation, LANGUAGE_KEY } from "@/shared/i18n";
import { setOnlineSettings } from "@/shared/service";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { LoginModal } from "./LoginModal";
import { SignupModal } from "./SignupModal";
import { useAuthStore } from "./store";
import { LAST_LOGIN_METHOD_KEY } from "./store/user";

const initial = useAuthStore.getState();
const press = (id: string) => fireEvent.click(screen.getByTestId(id));
const pressEscape = () => fireEvent.keyDown(window, { key: "Escape" });
const shown = (id: string) => screen.queryByTestId(id) !== null;

/** A shell whose Google sign-in waits until the test lets the browser answer. */
function deskWithBrowser() {
  let answer: (who: string) => void = () => {};
  installShell({
    ...sealedFiles().handlers,
    google_auth_start: () =>
      new Promise((resolve) => {
        answer = (who) => resolve({ id_token: `google:${who}`, access_token: "g", email: "" });
      }),
    discord_auth_start: () => ({ access_token: "discord:dee" }),
    melodex_list: () => [],
    community_get_profile: () => ({}),
  });
  return { answer: (who: string) => act(async () => answer(who)) };
}

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => {
  localStorage.clear();
  useAuthStore.setState(initial, true);
});
afterEach(() => {
  delete window.__vantor;
  vi.useRealTimers();
});

describe("the sign-in screen", () => {
  it("offers only the guest start and the idle e-mail form outside the desktop shell", () => {
    const onLogin = vi.fn();
    render(<LoginModal onLogin={onLogin} onSwitchToSignup={() => {}} />);
    press("login-open");
    expect(shown("login-google") || shown("login-discord")).toBe(false);
    pressEscape();
    press("guest-start");
    expect(onLogin.mock.calls[0]?.[0].name).toMatch(/^Guest_[0-9a-z]{8}$/);
    expect(useAuthStore.getState().mode).toBe("guest");
  });

  it("holds Escape while the browser sign-in runs, and lets the user stop waiting for it", async () => {
    const service = installService();
    service.account("google:alice");
    const browser = deskWithBrowser();
    render(<LoginModal onLogin={() => {}} onSwitchToSignup={() => {}} />);
    press("login-open");
    await waitFor(() =>
      expect(screen.getByTestId("login-google")).toHaveProperty("disabled", false),
    );
    press("login-google");
    await waitFor(() => expect(useAuthStore.getState().isAuthenticating).toBe(true));
    pressEscape();
    expect(shown("login-google")).toBe(true);
    fireEvent.click(screen.getByText("Cancel authentication"));
    expect(screen.getByTestId("login-error").textContent).toBe("Authentication cancelled");
    // The browser still completes it: the account becomes active all the same.
    await browser.answer("alice");
    await waitFor(() => expect(useAuthStore.getState().mode).toBe("remote"));
    expect(useAuthStore.getState().error).toBeNull();
    pressEscape();
    expect(shown("login-open")).toBe(true);
  });

  it("marks the method of the last sign-in made here, and a sign-up does not move it", async () => {
    const service = installService();
    service.account("google:alice");
    const browser = deskWithBrowser();
    const { unmount } = render(<LoginModal onLogin={() => {}} onSwitchToSignup={() => {}} />);
    press("login-open");
    await waitFor(() =>
      expect(screen.getByTestId("login-google")).toHaveProperty("disabled", false),
    );
    press("login-google");
    await waitFor(() => expect(useAuthStore.getState().isAuthenticating).toBe(true));
    await browser.answer("alice");
    await waitFor(() => expect(localStorage.getItem(LAST_LOGIN_METHOD_KEY)).toBe("google"));
    unmount();

    await act(() => useAuthStore.getState().logout());
    await act(() => useAuthStore.getState().signupWithDiscord());
    expect(useAuthStore.getState().mode).toBe("remote");
    expect(localStorage.getItem(LAST_LOGIN_METHOD_KEY)).toBe("google");

    render(<LoginModal onLogin={() => {}} onSwitchToSignup={() => {}} />);
    press("login-open");
    expect(screen.getByTestId("login-google").textContent).toContain("Last used");
    expect(screen.getByTestId("login-discord").textContent).not.toContain("Last used");
  });
});

describe("the sign-up screen", () => {
  it("enables the providers only once both consents are ticked", async () => {
    installService();
    deskWithBrowser();
    render(<SignupModal onSwitchToLogin={() => {}} />);
    const hint = () => screen.queryByText("Agree to both checkboxes above to sign up.");
    const google = () => screen.getByTestId("signup-google") as HTMLButtonElement;
    await waitFor(() => expect(hint()).not.toBeNull());
    press("consent-rights");
    expect([google().disabled, hint() !== null]).toEqual([true, true]);
    press("consent-terms");
    await waitFor(() => expect(google().disabled).toBe(false));
    expect(hint()).toBeNull();
  });

  it("opens the terms in the browser without ticking their box, and names them plainly when unset", async () => {
    const shell = installShell({ open_external_url: () => null });
    setOnlineSettings({ termsUrl: "https://maker.test/terms" });
    render(<SignupModal onSwitchToLogin={() => {}} />);
    fireEvent.click(await screen.findByTestId("signupModal-termsOfService"));
    expect(shell.named("open_external_url")[0]?.args).toEqual({ url: "https://maker.test/terms" });
    expect((screen.getByTestId("consent-terms") as HTMLInputElement).checked).toBe(false);
    expect(screen.queryByTestId("signupModal-privacyPolicy")).toBeNull();
    expect(screen.getByText("Privacy Policy")).toBeTruthy();
  });
});

describe("the display language on the sign-in screen", () => {
  afterEach(() => changeLanguage("en"));

  it("is offered before anything else, switches every text at once and is kept", () => {
    initTranslation(TEXT_TABLES, ["C"]);
    render(<LoginModal onLogin={() => {}} onSwitchToSignup={() => {}} />);
    expect(screen.getByTestId("guest-start").textContent).toBe("ゲストではじめる");
    fireEvent.change(screen.getByTestId("gate-language"), { target: { value: "de" } });
    expect(screen.getByTestId("guest-start").textContent).not.toBe("ゲストではじめる");
    expect(screen.getByLabelText("Anzeigesprache")).toBeTruthy();
    expect(localStorage.getItem(LANGUAGE_KEY)).toBe("de");
  });
});
