import { beforeEach, describe, expect, it } from "vitest";
import { useAuthStore } from "@/features/auth/store";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { pendingReceived, useCommunityStore } from "./store";

const community = () => useCommunityStore.getState();
const REQUEST_ID = "00000000-0000-4000-8000-000000000001";

/** Alice signed in to the service, with one friend and one request from bob waiting. */
async function signedIn() {
  const service = installService();
  const sealed = sealedFiles();
  installShell({
    ...sealed.handlers,
    google_auth_start: () => ({ id_token: "google:alice", access_token: "g" }),
  });
  service.account("google:alice");
  service.account("google:bob", { user_handle: "bob_sings" });
  service.friends.set("google:alice", [
    {
      friend_public_id: "p_carol",
      friend_handle: "carol",
      friend_display_name: "Carol",
      friend_avatar: "",
      established_at: "2026-01-01T00:00:00Z",
    },
  ]);
  service.friendRequests.set("google:alice", [
    {
      public_id: REQUEST_ID,
      from_public_id: "p_google_bob",
      from_handle: "bob_sings",
      from_display_name: "Bob",
      from_avatar: "",
      created_at: "2026-01-02T00:00:00Z",
    },
  ]);
  await useAuthStore.getState().loginWithGoogle();
  return service;
}

beforeEach(() => {
  useAuthStore.setState({ mode: "loggedOut", activeAccountId: null });
  community().reset();
});

describe("the community of a signed-in account", () => {
  it("lists friends and received requests in one list, and accepts by the handle", async () => {
    const service = await signedIn();
    await community().loadFriends();
    expect(community().friends.map((f) => [f.friend_user_id, f.status])).toEqual([
      ["carol", "accepted"],
      ["bob_sings", "pending_received"],
    ]);
    await community().acceptFriend("bob_sings");
    expect(service.sent("POST", `me/friend-requests/${REQUEST_ID}/accept`)).toHaveLength(1);
  });

  it("refuses a friend request without the service's id, and searches with the trimmed text", async () => {
    const service = await signedIn();
    await expect(
      community().sendFriendRequest({
        target_user_id: "bob_sings",
        target_display_name: "Bob",
        target_avatar: "",
      }),
    ).rejects.toMatch(/target_public_id/);
    await community().searchUsers(" b ");
    expect(service.sent("GET", "users/search")).toHaveLength(0);
    await community().searchUsers("  bob ");
    expect(service.sent("GET", "users/search")[0]?.query.get("q")).toBe("bob");
    expect(community().searchResults.map((u) => u.user_id)).toEqual(["bob_sings"]);
  });

  it("forgets the previous account's friends and results at sign-out", async () => {
    await signedIn();
    await community().loadFriends();
    await community().searchUsers("bob");
    expect(pendingReceived(community().friends)).toHaveLength(1);
    await useAuthStore.getState().logout();
    expect(community()).toMatchObject({ friends: [], searchResults: [], myProfile: null });
  });

  it("publishes a changed profile to the session and the saved account", async () => {
    await signedIn();
    await community().updateProfile({ display_name: "Alice B", bio: "x" });
    expect(useAuthStore.getState().remoteProfile?.display_name).toBe("Alice B");
    expect(useAuthStore.getState().accounts[0]?.display_name).toBe("Alice B");
    expect(community().myProfile).toMatchObject({ display_name: "Alice B", user_id: "user1" });
  });
});
