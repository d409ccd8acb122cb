import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installShell } from "@/test/standIn";
import { YouTubeTab } from "./YouTubeTab";

describe("the YouTube tab's playback sign-in", () => {
  let windows: string[];
  let player: Record<string, unknown>;
  let shell: ReturnType<typeof installShell>;

  beforeEach(() => {
    vi.useFakeTimers();
    localStorage.clear();
    windows = ["main"];
    player = { state: "stopped", current_time: 0, duration: 0, ad_showing: false, logged_in: null };
    shell = installShell({
      yt_bridge_state: () => player,
      "window.list": () => windows,
      "webview.create": (a) => void windows.push(a.label as string),
      "window.close": (a) => {
        windows = windows.filter((w) => w !== a.label);
      },
    });
  });
  afterEach(() => {
    delete window.__vantor;
    vi.useRealTimers();
  });
  const tick = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));

  it("signs in through a fresh window, is marked on completion and closes that window", async () => {
    windows.push("yt-login"); // left over from an earlier attempt
    render(<YouTubeTab />);
    await tick();
    fireEvent.click(screen.getByTestId("yt-login-cancel"));
    await tick();
    expect(windows).toEqual(["main"]);
    fireEvent.click(screen.getByTestId("yt-login"));
    await tick();
    const created = shell.named("webview.create")[0]?.args;
    expect(created).toMatchObject({ label: "yt-login", width: 500, height: 700 });
    expect(created?.url).toBe(
      "https://accounts.google.com/ServiceLogin?service=youtube&continue=https%3A%2F%2Fwww.youtube.com%2F",
    );

    fireEvent.click(screen.getByTestId("yt-login-complete"));
    await tick();
    expect(localStorage.getItem("yt_logged_in")).toBe("true");
    expect(windows).toEqual(["main"]);
    expect(screen.getByTestId("yt-account").textContent).toBe("—");
  });

  it("drops the mark when the player plays without a sign-in, and signs out in a hidden window", async () => {
    localStorage.setItem("yt_logged_in", "true");
    render(<YouTubeTab />);
    await tick();
    expect(screen.getByTestId("yt-logout")).toBeTruthy();
    player = { ...player, state: "paused", logged_in: false };
    await tick(1500);
    expect(localStorage.getItem("yt_logged_in")).toBe("true"); // only a playing report counts
    player = { ...player, state: "playing" };
    await tick(1500);
    expect(localStorage.getItem("yt_logged_in")).toBeNull();
    expect(screen.getByTestId("yt-login")).toBeTruthy();

    localStorage.setItem("yt_logged_in", "true");
    player = { ...player, logged_in: true };
    render(<YouTubeTab />);
    await tick();
    fireEvent.click(screen.getAllByTestId("yt-logout")[0] as HTMLElement);
    await tick();
    expect(localStorage.getItem("yt_logged_in")).toBeNull();
    expect(shell.named("webview.create").at(-1)?.args).toMatchObject({
      label: "yt-logout",
      visible: false,
    });
    expect(windows).toContain("yt-logout");
    await tick(4000);
    expect(windows).not.toContain("yt-logout");
  });
});
