import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { ProfileOnboardingDialog } from "./ProfileOnboardingDialog";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const message = () => screen.getByTestId("profile-id-message").textContent;
const type = (text: string) =>
  fireEvent.change(screen.getByTestId("profile-id"), { target: { value: text } });

describe("the profile setup", () => {
  it("cleans the id as typed and judges it before asking the service", async () => {
    const shell = installShell({ community_check_id_available: () => true });
    render(
      <ProfileOnboardingDialog initialName="Guest_abc" onComplete={() => {}} onClose={() => {}} />,
    );
    type("Ab-");
    expect((screen.getByTestId("profile-id") as HTMLInputElement).value).toBe("ab");
    expect(message()).toBe("Must be 3 or more characters");
    type("9lives");
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(message()).toBe("Must start with a letter");
    expect(shell.named("community_check_id_available")).toHaveLength(0);
    type("diva_01");
    await act(() => vi.advanceTimersByTimeAsync(399));
    expect(shell.named("community_check_id_available")).toHaveLength(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    // Free among the profiles this computer knows; with no web service nobody can say more.
    expect(message()).toBe("This ID is kept on this computer only");
  });

  it("drops the spinner of a check that an edit overtook", async () => {
    installShell({ community_check_id_available: () => new Promise(() => {}) });
    render(<ProfileOnboardingDialog initialName="" onComplete={() => {}} onClose={() => {}} />);
    type("abc");
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(screen.queryByTestId("profile-id-checking")).not.toBeNull();
    type("ab");
    expect(screen.queryByTestId("profile-id-checking")).toBeNull();
    expect(message()).toBe("Must be 3 or more characters");
  });

  it("offers no picture to a guest, and creates the profile with the trimmed name", async () => {
    const shell = installShell({
      community_check_id_available: () => true,
      community_create_profile: (a) => a.payload,
    });
    const onComplete = vi.fn();
    render(
      <ProfileOnboardingDialog initialName="  Aoi  " onComplete={onComplete} onClose={() => {}} />,
    );
    expect(document.querySelector("input[type=file]")).toBeNull();
    type("aoi");
    await act(() => vi.advanceTimersByTimeAsync(400));
    fireEvent.click(screen.getByTestId("profile-submit"));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(shell.named("community_create_profile")[0]?.args).toEqual({
      payload: { user_id: "aoi", display_name: "Aoi" },
    });
    expect(onComplete).toHaveBeenCalledOnce();
  });
});
