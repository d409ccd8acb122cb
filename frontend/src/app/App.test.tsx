import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { useAuthStore } from "@/features/auth/store";
import { useSetlistStore } from "@/features/setlist";
import { useStreamSessionStore } from "@/features/stream";
import { runningSession } from "@/features/stream/testing";
import { initTranslation } from "@/shared/i18n";
import { setOnlineSettings } from "@/shared/service";
import { closeRequestedEvent } from "@/shared/shell/events";
import { installShell } from "@/test/standIn";
import { App } from "./App";
import { installSessionKeeper } from "./boot/sessionPorts";
import { TEXT_TABLES } from "./textTables";

beforeAll(() => {
  initTranslation(TEXT_TABLES, ["en"]);
  installSessionKeeper();
});
afterEach(() => setOnlineSettings(null));

const SIGN_IN_OFFERED = { webServiceUrl: "https://service.test", googleReady: true };

const storeGuest = () =>
  localStorage.setItem(
    "user_profile",
    JSON.stringify({ name: "Guest_abc", avatar: "", loggedIn: true }),
  );

const core = {
  auth_refresh_token_load: () => null,
  load_session_snapshot: () => null,
  melodex_list: () => [],
  melodex_clear_all: () => null,
  get_effect_chain_info: () => [],
  get_send_chain_info: () => [],
  get_send2_chain_info: () => [],
  save_session_snapshot: () => null,
};

describe("closing the main window", () => {
  it("ends a running stream session first, so that it and its markers reach the history", async () => {
    const shell = installShell(core);
    useStreamSessionStore.setState({
      history: [],
      current: runningSession([{ elapsedMs: 1000, title: "A", artist: "", source: "setlist" }]),
    });
    render(<App />);
    await screen.findByTestId("login-modal");
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    await waitFor(() => expect(shell.named("window.destroy")).toHaveLength(1));
    expect(useStreamSessionStore.getState().history.map((h) => h.markers.length)).toEqual([1]);
    expect(JSON.parse(localStorage.getItem("vantor.stream_sessions_v2") ?? "[]")).toHaveLength(1);
  });

  it("saves and destroys at once from the sign-in gate", async () => {
    const shell = installShell(core);
    render(<App />);
    await screen.findByTestId("login-modal");
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    await waitFor(() => expect(shell.named("window.destroy")).toHaveLength(1));
    expect(screen.queryByTestId("exit-confirm")).toBeNull();
  });

  it("asks one who is not a guest only when the last session save failed, saying what is lost", async () => {
    setOnlineSettings(SIGN_IN_OFFERED);
    const shell = installShell(core);
    render(<App />);
    await screen.findByTestId("login-modal");
    act(() => useAudioStore.setState({ sessionState: "unsaved" }));
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    const dialog = await screen.findByTestId("exit-confirm");
    expect(dialog.textContent).not.toMatch(/guest/i);
    expect(screen.getByTestId("exit-unsaved").textContent).toMatch(/lost/);
    expect(screen.queryByTestId("exit-google")).toBeNull();
    expect(shell.named("window.destroy")).toHaveLength(0);
    fireEvent.click(screen.getByTestId("exit-anyway"));
    await waitFor(() => expect(shell.named("window.destroy")).toHaveLength(1));
    act(() => useAudioStore.setState({ sessionState: "saved" }));
  });

  it("asks one who is not a guest when the save that the close makes fails", async () => {
    setOnlineSettings(SIGN_IN_OFFERED);
    let full = false;
    const shell = installShell({
      ...core,
      save_session_snapshot: () => {
        if (full) throw "No space left on device";
        return null;
      },
    });
    render(<App />);
    await screen.findByTestId("login-modal");
    full = true;
    act(() => useAudioStore.getState().saveSession());
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    expect((await screen.findByTestId("exit-unsaved")).textContent).toMatch(/lost/);
    expect(shell.named("window.destroy")).toHaveLength(0);
    act(() => useAudioStore.setState({ sessionState: "saved" }));
  });

  it("asks a guest first, and quits only when confirmed", async () => {
    storeGuest();
    setOnlineSettings(SIGN_IN_OFFERED);
    const shell = installShell(core);
    render(<App />);
    await screen.findByTestId("main-layout");
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    fireEvent.click(await screen.findByTestId("exit-cancel"));
    expect(screen.queryByTestId("exit-confirm")).toBeNull();
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    fireEvent.click(await screen.findByTestId("exit-anyway"));
    await waitFor(() => expect(shell.named("window.destroy")).toHaveLength(1));
    expect(shell.named("save_session_snapshot")).toHaveLength(1);
  });

  it("tells a guest only what is lost, and no sign-in failure of another screen", async () => {
    storeGuest();
    setOnlineSettings(SIGN_IN_OFFERED);
    const shell = installShell(core);
    render(<App />);
    await screen.findByTestId("main-layout");
    act(() => useAuthStore.setState({ error: "left by the sign-in screen" }));
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    const dialog = await screen.findByTestId("exit-confirm");
    expect(dialog.querySelectorAll("li strong")).toHaveLength(1);
    expect(dialog.textContent).toContain("Effect chain");
    expect(dialog.textContent).not.toMatch(/Melodex songs \(|Setlist/);
    expect(screen.queryByTestId("exit-login-error")).toBeNull();
    act(() => useAuthStore.setState({ error: null }));
  });

  it.each([
    ["where a sign-in is offered, tells that the chains are lost and saves none", true],
    ["where nobody can sign in, tells that all is kept and saves the chains", false],
  ])("asks a guest %s", async (_, offered) => {
    storeGuest();
    setOnlineSettings(offered ? SIGN_IN_OFFERED : null);
    const shell = installShell({
      ...core,
      get_effect_chain_info: () => [{ path: "/voice.vst3", format: "VST3" }],
    });
    render(<App />);
    await screen.findByTestId("main-layout");
    act(() => shell.emit(closeRequestedEvent("main"), { label: "main" }));
    const dialog = await screen.findByTestId("exit-confirm");
    expect(dialog.textContent?.includes("Effect chain (")).toBe(offered);
    expect(screen.queryByTestId("exit-kept") === null).toBe(offered);
    expect(screen.queryByTestId("exit-google") !== null).toBe(offered);
    expect(screen.queryByTestId("exit-discord")).toBeNull();
    fireEvent.click(screen.getByTestId("exit-anyway"));
    await waitFor(() => expect(shell.named("window.destroy")).toHaveLength(1));
    expect(shell.named("save_session_snapshot")[0]?.args).toMatchObject({
      payload: { insert_chain: offered ? [] : [{ path: "/voice.vst3", format: "VST3" }] },
    });
  });
});

describe("the root's keys", () => {
  it("close the settings with Escape from a text field, composing or not", async () => {
    storeGuest();
    installShell({
      ...core,
      get_shortcut_bindings: () => [{ action: "NextSong", accelerator: "F1", enabled: true }],
    });
    render(<App />);
    fireEvent.click(await screen.findByTestId("open-settings"));
    fireEvent.click(screen.getByTestId("tab-shortcuts"));
    const field = await screen.findByDisplayValue("F1");
    field.focus();
    fireEvent.keyDown(field, { key: "Escape", isComposing: true });
    expect(screen.queryByTestId("settings-dialog")).toBeNull();
  });
});

describe("the sign-in gate", () => {
  it("starts a guest into the main layout", async () => {
    installShell(core);
    render(<App />);
    fireEvent.click(await screen.findByTestId("guest-start"));
    await screen.findByTestId("main-layout");
    expect(JSON.parse(localStorage.getItem("user_profile") ?? "{}").name).toMatch(
      /^Guest_[0-9a-z]{8}$/,
    );
  });
});

type ActiveSetlist = NonNullable<ReturnType<typeof useSetlistStore.getState>["activeSetlist"]>;

/**
 * Lets every step that the page has begun run to its end. The stand-in shell answers through
 * promises alone, so these steps are done by the time one turn of the event loop comes round.
 */
const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

describe("the boot", () => {
  it.each([
    ["an empty song library is cleared", () => [], 1],
    ["a library with songs is kept", () => [{ id: "s1" }], 0],
    [
      "a library that cannot be counted is kept",
      () => {
        throw "melodex_list failed";
      },
      0,
    ],
  ])("empties a guest's set list in the page; %s", async (_case, list, clears) => {
    const before: ActiveSetlist = {
      id: "instant",
      name: "Tonight",
      entries: [{ id: "e1" } as ActiveSetlist["entries"][number]],
      current_index: 0,
      created_at: "",
      updated_at: "",
    };
    useSetlistStore.setState({ activeSetlist: before });
    const shell = installShell({ ...core, melodex_list: list });
    render(<App />);
    await waitFor(() => expect(shell.named("melodex_list")).toHaveLength(1));
    await settle();
    expect(shell.named("melodex_clear_all")).toHaveLength(clears);
    expect(useSetlistStore.getState().activeSetlist?.entries).toEqual([]);
  });

  it("shows no splash on a first start, only the sign-in gate", () => {
    installShell(core);
    render(<App />);
    expect(screen.queryByTestId("splash")).toBeNull();
    expect(screen.getByTestId("guest-start")).toBeTruthy();
  });

  it("restores a stored user behind the splash, without offering a plug-in scan", async () => {
    localStorage.setItem("user_profile", JSON.stringify({ name: "A", avatar: "", loggedIn: true }));
    installShell(core);
    render(<App />);
    expect(screen.getByTestId("splash")).toBeTruthy();
    await screen.findByTestId("main-layout");
    expect(screen.queryByTestId("scan-prompt")).toBeNull();
  });

  it.each([
    ["offers a plug-in scan after a first sign-in", null, true],
    ["offers none when a plug-in list is cached", "[]", false],
  ])("%s", async (_case, cache, offered) => {
    if (cache !== null) localStorage.setItem("vst3_plugin_cache", cache);
    installShell(core);
    render(<App />);
    fireEvent.click(await screen.findByTestId("guest-start"));
    await screen.findByTestId("main-layout");
    expect(screen.queryByTestId("scan-prompt") !== null).toBe(offered);
  });
});

describe("a first start as a guest", () => {
  const openDialogs = () =>
    ["scan-prompt", "release-notes", "profile-onboarding"].filter(
      (id) => screen.queryByTestId(id) !== null,
    );

  it("shows its questions one at a time, each with the focus, and Escape closes only the top one", async () => {
    useStreamSessionStore.setState({ history: [], current: null, pendingExportSessionId: null });
    installShell({ ...core, community_get_profile: () => null });
    render(<App />);
    fireEvent.click(await screen.findByTestId("guest-start"));
    await screen.findByTestId("main-layout");
    await settle();
    for (const expected of ["scan-prompt", "release-notes", "profile-onboarding"]) {
      expect(openDialogs()).toEqual([expected]);
      expect(screen.getByTestId(expected).contains(document.activeElement)).toBe(true);
      fireEvent.keyDown(window, { key: "Escape" });
      await settle();
    }
    expect(openDialogs()).toEqual([]);
  });
});
