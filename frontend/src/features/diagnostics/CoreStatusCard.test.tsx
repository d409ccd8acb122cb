import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import type { VantorShellApi } from "@/shared/ipc/bridge";
import { CoreStatusCard } from "./CoreStatusCard";

const REPLY = {
  version: "0.7.11",
  is_rehearsal: true,
  audio_engine_ready: false,
  overlay_running: true,
  overlay_port: 38917,
};

function fakeShell(invoke: VantorShellApi["invoke"]) {
  const api = {
    invoke: vi.fn(invoke),
    shell: vi.fn(),
    listen: vi.fn(() => () => {}),
    label: "main",
  };
  window.__vantor = api;
  return api;
}

async function showCard() {
  render(<CoreStatusCard />);
  await act(async () => {});
  return screen.getByTestId("core-status");
}

describe("CoreStatusCard", () => {
  beforeAll(() => initTranslation(TEXT_TABLES, ["en-US"]));

  it("asks the core for its state and shows the reply", async () => {
    const api = fakeShell(async () => REPLY);
    const card = await showCard();
    expect(api.invoke).toHaveBeenCalledWith("get_app_state", {});
    expect(card.dataset.state).toBe("connected");
    expect(screen.getByTestId("core-version").textContent).toBe("0.7.11");
    expect(screen.getByTestId("core-overlay").textContent).toBe("Port 38917");
    expect(JSON.parse(screen.getByTestId("core-reply").dataset.reply ?? "")).toEqual(REPLY);
  });

  it("shows the core's message when the command fails, and asks again on demand", async () => {
    const api = fakeShell(() => Promise.reject("poisoned lock: another task failed inside"));
    await showCard();
    expect(screen.getByTestId("core-error").textContent).toBe(
      "poisoned lock: another task failed inside",
    );
    api.invoke.mockImplementation(async () => REPLY);
    await act(async () => fireEvent.click(screen.getByTestId("core-recheck")));
    expect(screen.getByTestId("core-status").dataset.state).toBe("connected");
  });

  it("shows a preview and sends nothing outside the shell", async () => {
    const card = await showCard();
    expect(card.dataset.state).toBe("preview");
    expect(screen.queryByTestId("core-recheck")).toBeNull();
  });
});
