import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { useAuthStore } from "@/features/auth/store";
import { useReportStore } from "@/features/report/store";
import { useStreamSessionStore } from "@/features/stream";
import { initTranslation } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { AccountMenu } from "../layout/AccountMenu";
import { AccountScreensHost } from "../layout/AccountScreensHost";
import { useAccountScreens } from "../layout/accountScreens";
import { TEXT_TABLES } from "../textTables";
import { LOG_CHECK_MS, LogFileNotice } from "./LogFileNotice";
import { SetAsideNotice } from "./SetAsideNotice";
import { SkippedPluginsNotice } from "./SkippedPluginsNotice";
import { TransientErrorBanner } from "./TransientErrorBanner";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  useAccountScreens.setState({ open: null, receipt: null });
  useStreamSessionStore.setState({ transientError: null });
});

const later = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const shown = (id: string) => screen.queryByTestId(id)?.textContent ?? null;

describe("the timed notices", () => {
  it("give the banner 8 s from its latest text, and close it at once with the cross", () => {
    render(<TransientErrorBanner />);
    act(() => useStreamSessionStore.setState({ transientError: "marker lost" }));
    later(5000);
    act(() => useStreamSessionStore.setState({ transientError: "link failed" }));
    later(5000);
    expect(shown("transient-error-banner")).toContain("link failed");
    later(3000);
    expect(useStreamSessionStore.getState().transientError).toBeNull();
    expect(shown("transient-error-banner")).toBeNull();

    act(() => useStreamSessionStore.setState({ transientError: "again" }));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(shown("transient-error-banner")).toBeNull();
  });

  it("close the LIVE switch's message on Escape, but not while composing or from a field", () => {
    render(
      <>
        <input aria-label="field" />
        <TransientErrorBanner />
      </>,
    );
    act(() => useStreamSessionStore.setState({ transientError: "A guest cannot go live" }));
    fireEvent.keyDown(window, { key: "Escape", isComposing: true });
    fireEvent.keyDown(screen.getByLabelText("field"), { key: "Escape" });
    expect(shown("transient-error-banner")).toContain("A guest cannot go live");
    fireEvent.keyDown(window, { key: "Escape" });
    expect(shown("transient-error-banner")).toBeNull();
  });

  it("keep a second receipt, even one of the same text, for its own 5 s", () => {
    render(<AccountScreensHost />);
    act(() => useAccountScreens.getState().showReceipt("Received #1"));
    later(3000);
    act(() => useAccountScreens.getState().showReceipt("Received #1"));
    later(4000);
    expect(shown("receipt-toast")).toContain("Received #1");
    later(1000);
    expect(shown("receipt-toast")).toBeNull();
  });
});

describe("the account menu", () => {
  const user = { id: "g", name: "Guest", email: null, picture: null } as never;

  it("disables the signed-in entries for a guest and opens the report and the import", () => {
    useAuthStore.setState({ mode: "guest", accounts: [], activeAccountId: null });
    const onClose = vi.fn();
    render(
      <>
        <AccountMenu user={user} count={0} onClose={onClose} onLogout={() => {}} />
        <AccountScreensHost />
      </>,
    );
    for (const id of ["menu-notifications", "menu-friends"]) {
      const item = screen.getByTestId(id) as HTMLButtonElement;
      expect(item.disabled).toBe(true);
      expect(item.textContent).toContain("Login required");
    }
    fireEvent.click(screen.getByTestId("menu-report"));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(useReportStore.getState().open).toBe(true);
    act(() => useReportStore.getState().setOpen(false));

    fireEvent.click(screen.getByTestId("menu-import"));
    expect(useAccountScreens.getState().open).toBe("import");
    expect(screen.getByRole("dialog")).toBeTruthy();
  });
});

describe("the notice of plug-ins left out at start", () => {
  it("names each with its chain, lets one go at a time, and stays until closed", () => {
    const forgetSkipped = vi.fn((index: number) =>
      useAudioStore.setState((s) => ({
        skippedPlugins: s.skippedPlugins.filter((_, i) => i !== index),
      })),
    );
    useAudioStore.getState().installSessionKeeper({
      saveSession: () => {},
      flushSession: async () => {},
      restoreSession: async () => {},
      forgetSkipped,
    });
    useAudioStore.setState({
      skippedPlugins: [
        { side: "insert", path: "/usr/lib/vst3/Hung.vst3", reason: "noAnswer" },
        { side: "send1", path: "/opt/SlowVerb.so", reason: "noAnswer" },
      ],
    });
    render(<SkippedPluginsNotice />);
    expect(shown("skipped-plugins")).toContain("Hung (effect chain)");
    expect(shown("skipped-plugins")).toContain("SlowVerb (send 1)");
    fireEvent.click(
      screen.getAllByRole("button", { name: "Remove from saved chain" })[0] as HTMLElement,
    );
    expect(forgetSkipped).toHaveBeenCalledWith(0);
    expect(shown("skipped-plugins")).not.toContain("Hung");
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(shown("skipped-plugins")).toBeNull();
    expect(useAudioStore.getState().skippedPlugins).toHaveLength(1);
  });

  it("names the plug-in the program last ended inside once, in a sentence of its own", () => {
    // Its place is held in each chain that had it.
    useAudioStore.setState({
      skippedPlugins: [
        { side: "insert", path: "/usr/lib/vst3/Crashy.vst3", reason: "endedLastRun" },
        { side: "send2", path: "/usr/lib/vst3/Crashy.vst3", reason: "endedLastRun" },
      ],
    });
    render(<SkippedPluginsNotice />);
    const text = shown("skipped-plugins");
    expect(text?.split("Crashy was running when the program last ended unexpectedly")).toHaveLength(
      2,
    );
    expect(text).toContain(
      "Crashy was running when the program last ended unexpectedly, so it was not loaded.",
    );
    expect(text).not.toContain("did not answer");
    // Its place is kept in its chain, where it is removed.
    expect(screen.queryByRole("button", { name: "Remove from saved chain" })).toBeNull();
  });
});

describe("the files set aside at start", () => {
  it("names each copy kept of a file that could not be read, until closed", async () => {
    const copy = "/data/setlists/instant.json.corrupt.1767100000000";
    installShell({ stored_files_set_aside: () => [copy] });
    render(<SetAsideNotice />);
    await act(async () => {});
    expect(shown("set-aside-files")).toContain("kept under new names");
    expect(shown("set-aside-files")).toContain(copy);
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(shown("set-aside-files")).toBeNull();
  });

  it("tells once, until closed, that the log file takes nothing more, and stops asking", async () => {
    let problem: string | null = null;
    const shell = installShell({ log_file_problem: () => problem });
    render(<LogFileNotice />);
    await act(async () => {});
    expect(shown("log-file-problem")).toBeNull();
    problem = "No space left on device";
    await act(() => vi.advanceTimersByTimeAsync(LOG_CHECK_MS));
    expect(shown("log-file-problem")).toContain("cannot be written");
    expect(shown("log-file-problem")).toContain("No space left on device");
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    await act(() => vi.advanceTimersByTimeAsync(3 * LOG_CHECK_MS));
    expect(shown("log-file-problem")).toBeNull();
    expect(shell.named("log_file_problem")).toHaveLength(2);
  });

  it("says nothing when every file was read", async () => {
    installShell({ stored_files_set_aside: () => [] });
    render(<SetAsideNotice />);
    await act(async () => {});
    expect(shown("set-aside-files")).toBeNull();
  });
});
