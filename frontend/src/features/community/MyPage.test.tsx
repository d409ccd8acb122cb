import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { initTranslation } from "@/shared/i18n";
import { setOnlineSettings } from "@/shared/service";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { handleProblem, MyPage } from "./MyPage";
import { useCommunityStore } from "./store";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

async function openMyPage() {
  const service = installService();
  installShell({
    ...sealedFiles().handlers,
    google_auth_start: () => ({ id_token: "google:alice", access_token: "g" }),
  });
  service.account("google:alice", { user_handle: "alice" });
  await useAuthStore.getState().loginWithGoogle();
  useAuthStore.setState({ sessionRestored: true });
  useCommunityStore.setState({ myPageOpen: true, editingProfile: false });
  render(<MyPage />);
  await screen.findByTestId("my-page-edit");
  return service;
}

describe("the My page", () => {
  it.each([
    ["Alice", "alice", null],
    ["", "alice", null],
    ["ab", "alice", "tooShort"],
    ["a".repeat(21), "alice", "tooLong"],
    ["1abc", "alice", "mustStartAlpha"],
    ["ab-c", "alice", "invalidChars"],
    ["bob_99", "alice", null],
  ])("judges the handle %j beside %j: %s", (handle, current, problem) => {
    expect(handleProblem(handle, current)).toBe(problem);
  });

  it("shows each handle rule's own message, and looks a free-looking id up once", async () => {
    const service = await openMyPage();
    fireEvent.click(screen.getByTestId("my-page-edit"));
    const field = screen.getByTestId("handle-field");
    const message = () => screen.queryByTestId("handle-message")?.textContent ?? null;
    fireEvent.change(field, { target: { value: "Al" } });
    expect(message()).toBe("Must be 3 or more characters");
    fireEvent.change(field, { target: { value: "9lives" } });
    expect(message()).toBe("Must start with a letter");
    vi.useFakeTimers();
    try {
      fireEvent.change(field, { target: { value: "tak" } });
      fireEvent.change(field, { target: { value: "taken" } });
      expect(message()).toBeNull();
      expect((screen.getByTestId("profile-save") as HTMLButtonElement).disabled).toBe(true);
      await act(() => vi.advanceTimersByTimeAsync(400));
    } finally {
      vi.useRealTimers();
    }
    await waitFor(() => expect(message()).toBe("This ID is already taken"));
    expect(service.sent("GET", "me/handle/check").map((r) => r.query.get("h"))).toEqual(["taken"]);
  });

  it("cuts the bio at 100 units and counts them beside its label", async () => {
    const service = await openMyPage();
    fireEvent.click(screen.getByTestId("my-page-edit"));
    const bio = screen.getByPlaceholderText("A few words about you");
    fireEvent.change(bio, { target: { value: "x".repeat(130) } });
    expect((bio as HTMLTextAreaElement).value).toHaveLength(100);
    expect(screen.getByTestId("bio-counter").textContent).toBe("(100/100)");
    fireEvent.click(screen.getByTestId("profile-save"));
    await waitFor(() => expect(service.sent("PATCH", "me")).toHaveLength(1));
    expect(service.sent("PATCH", "me")[0]?.body.bio).toBe("x".repeat(100));
  });

  it("keeps the editor open and the name unsaved when the rename fails", async () => {
    const service = await openMyPage();
    fireEvent.click(screen.getByTestId("my-page-edit"));
    fireEvent.change(screen.getByTestId("handle-field"), { target: { value: "alice_new" } });
    const save = screen.getByTestId("profile-save") as HTMLButtonElement;
    await waitFor(() => expect(save.disabled).toBe(false), { timeout: 2_000 });
    service.fail.set("me/handle", 500);
    fireEvent.click(save);
    expect((await screen.findByTestId("profile-save-error")).textContent).toMatch(
      /^Save failed: 500/,
    );
    expect(useCommunityStore.getState().editingProfile).toBe(true);
    expect(service.sent("PATCH", "me")).toHaveLength(0);
  });

  it("deletes the account only after both confirmations, and keeps the dialog on a failure", async () => {
    const service = await openMyPage();
    fireEvent.click(screen.getByTestId("delete-account"));
    expect(screen.getByTestId("delete-step-1").textContent).toContain("@alice");
    fireEvent.click(screen.getByTestId("delete-proceed"));
    const final = screen.getByTestId("delete-final") as HTMLButtonElement;
    expect(final.disabled).toBe(true);
    fireEvent.click(screen.getByTestId("delete-sure"));
    service.fail.set("me", 500);
    fireEvent.click(final);
    expect(await screen.findByTestId("delete-error")).toBeTruthy();
    expect(screen.getByTestId("delete-step-2")).toBeTruthy();
    expect(service.profiles.has("google:alice")).toBe(true);

    service.fail.clear();
    fireEvent.click(final);
    await waitFor(() => expect(useCommunityStore.getState().myPageOpen).toBe(false));
    expect(service.profiles.has("google:alice")).toBe(false);
    expect(useAuthStore.getState().mode).toBe("loggedOut");
  });
});

describe("a guest's My page", () => {
  it.each([
    [null, false],
    [{ webServiceUrl: "http://127.0.0.1:9", googleReady: true }, true],
  ])(
    "shows the profile kept on this computer, and promises it carried over only where a sign-in is offered (%j)",
    (settings, carried) => {
      useAuthStore.setState({ mode: "guest", sessionRestored: true });
      useCommunityStore.setState({
        myPageOpen: true,
        myProfile: { user_id: "kiko_sings", display_name: "Kiko", bio: "Ballads" } as never,
      });
      setOnlineSettings(settings);
      render(<MyPage />);
      const card = screen.getByTestId("guest-profile");
      expect(card.textContent).toContain("Kiko");
      expect(card.textContent).toContain("kiko_sings");
      expect(card.textContent).toContain("kept on this computer only");
      expect(card.textContent?.includes("Signing in")).toBe(carried);
      expect(screen.queryByText("My Page is not available in guest mode.")).toBeNull();
    },
  );

  it("offers only the sign-ins this build has, and shows no failure from another screen", () => {
    useAuthStore.setState({ mode: "guest", sessionRestored: true, error: "left from before" });
    useCommunityStore.setState({ myPageOpen: true, myProfile: null });
    setOnlineSettings(null);
    const page = render(<MyPage />);
    expect(screen.getByTestId("sign-in-not-offered").textContent).toMatch(/no web service/);
    expect(screen.queryByRole("button", { name: /Google|Discord/ })).toBeNull();
    page.unmount();

    setOnlineSettings({ webServiceUrl: "http://127.0.0.1:9", googleReady: true });
    render(<MyPage />);
    expect(screen.queryByTestId("sign-in-not-offered")).toBeNull();
    expect(screen.getByRole("button", { name: /Google/ })).toBeTruthy();
    expect(screen.queryByRole("button", { name: /Discord/ })).toBeNull();
    expect(screen.queryByText(/left from before/)).toBeNull();
  });
});
