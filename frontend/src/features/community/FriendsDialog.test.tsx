import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { changeLanguage, initTranslation } from "@/shared/i18n";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { FriendsDialog, stillPending } from "./FriendsDialog";
import { memberSince } from "./PublicProfileCard";
import { resultBadge } from "./SearchTab";
import type { FriendRelation } from "./store";
import { useCommunityStore } from "./store";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const relation = (id: string, status: FriendRelation["status"]): FriendRelation => ({
  friend_user_id: id,
  friend_display_name: id,
  friend_avatar: "",
  status,
  created_at: "",
  updated_at: "",
});

describe("the friend screen", () => {
  it("badges a result by any relation first, then by a request sent from here", () => {
    const friends = [relation("ann", "pending_received"), relation("bo", "accepted")];
    const sent = new Set(["cy", "bo"]);
    expect(["ann", "bo", "cy", "dee"].map((id) => resultBadge(id, friends, sent))).toEqual([
      "friend",
      "friend",
      "requested",
      "add",
    ]);
    expect([...stillPending(sent, friends)]).toEqual(["cy"]);
  });

  it("dates a public profile in local calendar days of the active language, and nothing for a bad date", () => {
    expect(memberSince("2026-01-05T12:00:00")).toBe("Member since January 5, 2026");
    changeLanguage("ja");
    expect(memberSince("2026-01-05T23:30:00")).toBe("2026年1月5日 から利用");
    changeLanguage("de");
    expect(memberSince("2026-01-05T00:10:00")).toBe("Dabei seit 5. Januar 2026");
    changeLanguage("en");
    expect(memberSince("yesterday")).toBeNull();
    expect(memberSince(null)).toBeNull();
  });

  it("searches exactly from two characters on, and marks an added user as requested", async () => {
    const service = installService();
    installShell({
      ...sealedFiles().handlers,
      google_auth_start: () => ({ id_token: "google:alice", access_token: "g" }),
    });
    service.account("google:alice", { user_handle: "alice" });
    service.account("google:bob", { user_handle: "bob_sings", display_name: "Bob" });
    await useAuthStore.getState().loginWithGoogle();
    useCommunityStore.setState({ friendSearchOpen: true, friendSearchTab: "search" });
    render(<FriendsDialog />);
    const field = await screen.findByTestId("friend-search");
    const button = screen.getByTestId("friend-search-button") as HTMLButtonElement;
    fireEvent.change(field, { target: { value: " b " } });
    expect(button.disabled).toBe(true);
    fireEvent.change(field, { target: { value: " bob_sings " } });
    fireEvent.click(button);
    fireEvent.click(await screen.findByTestId("friend-add-bob_sings"));
    await screen.findByText("Requested");
    const searches = service.sent("GET", "users/search");
    expect(searches.map((r) => [r.query.get("q"), r.query.get("exact")])).toEqual([
      ["bob_sings", "true"],
    ]);
    const asked = service.sent("POST", "me/friend-requests").map((r) => r.body.to_public_id);
    expect(asked).toEqual(["p_google_bob"]);
    // Typing again hides the results until the next search.
    fireEvent.change(field, { target: { value: "bob" } });
    await waitFor(() => expect(screen.queryByTestId("result-bob_sings")).toBeNull());
  });
});
