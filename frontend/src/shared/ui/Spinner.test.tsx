import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Spinner } from "./Spinner";

describe("Spinner", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("turns an eighth at each step of its timer and stops the timer when it goes", () => {
    const { unmount } = render(<Spinner testId="spin" />);
    const ring = screen.getByTestId("spin");
    expect(ring.style.transform).toBe("rotate(0deg)");
    act(() => vi.advanceTimersByTime(125));
    expect(ring.style.transform).toBe("rotate(45deg)");
    act(() => vi.advanceTimersByTime(7 * 125));
    expect(ring.style.transform).toBe("rotate(0deg)");
    expect(ring.className).not.toContain("animate-");
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
