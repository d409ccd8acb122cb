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

  it.each([
    ["off at 0", 0, false, 0.3],
    ["off at the singer's level", 55, false, 0.55],
    ["on at 0", 0, true, 0.3],
  ])("makes a send %s heard for a new effect", async (_case, level, on, heard) => {
    useAudioStore.setState({ send2Level: level, send2Active: on });
    await useAudioStore.getState().hearSend(2);
    expect(invoke).toHaveBeenCalledWith("fx_send2_set_level", { level: heard });
    expect(invoke).toHaveBeenLastCalledWith("set_send_active", { active: true });
    expect(useAudioStore.getState().send2Active).toBe(true);
  });

  it("leaves a send that is heard as it is", async () => {
    useAudioStore.setState({ sendLevel: 12, send1Active: true });
    await useAudioStore.getState().hearSend(1);
    expect(invoke).not.toHaveBeenCalled();
    expect(useAudioStore.getState().sendLevel).toBe(12);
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
