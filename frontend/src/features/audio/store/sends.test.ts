import { beforeEach, describe, expect, it, vi } from "vitest";
import { useAudioStore } from ".";

const initial = useAudioStore.getState();

describe("the effect sends", () => {
  const invoke = vi.fn(async (_cmd: string, _args: Record<string, unknown>) => null);
  beforeEach(() => {
    useAudioStore.setState(initial, true);
    invoke.mockClear();
    window.__vantor = { invoke, shell: vi.fn(), listen: vi.fn(() => () => {}), label: "main" };
  });

  it("sends the level only while the send is on", async () => {
    await useAudioStore.getState().setSendLevel(1, 140);
    expect(invoke).toHaveBeenCalledWith("fx_send_set_level", { level: 0 });
    await useAudioStore.getState().setSendOn(1, true);
    expect(invoke).toHaveBeenCalledWith("fx_send_set_level", { level: 1 });
    expect(invoke).toHaveBeenLastCalledWith("set_send_active", { active: true });
    await useAudioStore.getState().setSendLevel(2, 30);
    expect(invoke).toHaveBeenCalledWith("fx_send2_set_level", { level: 0 });
    expect(invoke).toHaveBeenLastCalledWith("set_send_active", { active: true });
    expect(useAudioStore.getState().sendLevel).toBe(100);
  });

  it("keeps the effects on outside singing when asked", async () => {
    useAudioStore.setState({ isRehearsal: false });
    await useAudioStore.getState().setFxAlwaysOn(true);
    expect(invoke).toHaveBeenCalledWith("set_effect_bypass", { bypass: false });
    invoke.mockClear();
    await useAudioStore.getState().setFxAlwaysOn(false);
    expect(invoke).toHaveBeenCalledWith("set_effect_bypass", { bypass: true });
  });
});
