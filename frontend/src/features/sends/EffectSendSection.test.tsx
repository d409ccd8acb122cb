import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { useVelourVerbStore } from "@/features/effects/store/effects";
import { usePluginStore } from "@/features/plugins/store";
import { ReverbPickerEntry } from "./EffectSendSection";

describe("the reverb's entry in send 1's picker", () => {
  it("adds the reverb and reads send 1 again, and is marked inserted while it is there", async () => {
    const add = vi.fn(async () => {
      useVelourVerbStore.setState({ inChain: true });
    });
    const refresh = vi.fn(async () => {});
    useVelourVerbStore.setState({ inChain: false, add });
    usePluginStore.setState({ refresh });
    const onDone = vi.fn();
    render(<ReverbPickerEntry onDone={onDone} />);
    const entry = screen.getByTestId("picker-reverb");
    expect(entry.textContent).toContain("fxSend.add");
    fireEvent.click(entry);
    await vi.waitFor(() => expect(refresh).toHaveBeenCalledWith("send1"));
    expect([add.mock.calls.length, onDone.mock.calls.length]).toEqual([1, 1]);
    expect(entry).toHaveProperty("disabled", true);
    expect(entry.textContent).toContain("fxSend.inserted");
  });
});
