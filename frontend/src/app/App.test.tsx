import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { useStreamSessionStore } from "@/features/stream";
import { initTranslation } from "@/shared/i18n";
import { closeRequestedEvent } from "@/shared/shell/events";
import { installShell } from "@/test/standIn";
import { App } from "./App";
import { installSessionKeeper } from "./boot/sessionPorts";
import { TEXT_TABLES } from "./textTables";

beforeAll(() => {
  initTranslation(TEXT_TABLES, ["en"]);
  installSessionKeeper();
});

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
      current: {
        id: "s",
        startWallclock: Date.now(),
        endWallclock: null,
        ytVideoId: "v",
        ytActualStartTime: new Date().toISOString(),
        ytTitle: null,
        markers: [{ elapsedMs: 1000, title: "A", artist: "", source: "setlist" }],
      },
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

  it("asks a guest first, and quits only when confirmed", async () => {
    localStorage.setItem(
      "user_profile",
      JSON.stringify({ name: "Guest_abc", avatar: "", loggedIn: true }),
    );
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
});

describe("the root's keys", () => {
  it("close the settings with Escape from a text field, composing or not", async () => {
    localStorage.setItem(
      "user_profile",
      JSON.stringify({ name: "Guest_abc", avatar: "", loggedIn: true }),
    );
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
