import { act, renderHook, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { newGuest } from "@/features/auth/store";
import { community } from "@/features/community/store";
import { useOnboarding } from "./useOnboarding";

describe("the profile setup offer", () => {
  it("is not made again at the next start to a user who chose to set it up later", async () => {
    vi.spyOn(community, "loadProfile").mockResolvedValue(undefined);
    vi.spyOn(community, "needsProfile").mockReturnValue(true);
    const user = newGuest();
    const first = renderHook(() => useOnboarding(user, true));
    await waitFor(() => expect(first.result.current.onboardingOpen).toBe(true));
    act(() => first.result.current.closeOnboarding());
    first.unmount();

    const next = renderHook(() => useOnboarding(user, true));
    await act(async () => {});
    expect(next.result.current.onboardingOpen).toBe(false);
    next.unmount();
    // Another user is still asked.
    const other = renderHook(() => useOnboarding({ ...user, name: `${user.name}x` }, true));
    await waitFor(() => expect(other.result.current.onboardingOpen).toBe(true));
    vi.restoreAllMocks();
  });
});
