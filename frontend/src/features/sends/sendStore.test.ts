import { beforeEach, describe, expect, it, vi } from "vitest";
import { useSendStore } from "./sendStore";

describe("send store", () => {
  const invoke = vi.fn(async (_cmd: string, _args: Record<string, unknown>) => null);
  beforeEach(() => {
    invoke.mockClear();
    window.__vantor = { invoke, shell: vi.fn(), listen: vi.fn(() => () => {}), label: "main" };
  });

  it("sends the level only while the send is on", async () => {
    await useSendStore.getState().setLevel(1, 140);
    expect(invoke).toHaveBeenCalledWith("fx_send_set_level", { level: 0 });
    await useSendStore.getState().setActive(1, true);
    expect(invoke).toHaveBeenCalledWith("fx_send_set_level", { level: 1 });
    expect(invoke).toHaveBeenLastCalledWith("set_send_active", { active: true });
    await useSendStore.getState().setLevel(2, 30);
    expect(invoke).toHaveBeenCalledWith("fx_send2_set_level", { level: 0 });
    expect(invoke).toHaveBeenLastCalledWith("set_send_active", { active: true });
    expect(useSendStore.getState().sends[1].level).toBe(100);
  });
});
