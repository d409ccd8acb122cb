import { create } from "zustand";
import { auth } from "@/features/auth/store";
import { translate } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import {
  communityAcceptFriend,
  communityCheckIdAvailable,
  communityCreateProfile,
  communityGetProfile,
  communityLinkXAccount,
  communityLinkYouTube,
  communityListFriends,
  communityRemoveFriend,
  communityRenameHandle,
  communitySearchUsers,
  communitySendFriendRequest,
  communityUnlinkXAccount,
  communityUnlinkYouTube,
  communityUpdateProfile,
  isInShell,
} from "@/shared/ipc/commands";
import { type MeProfile, vantorStudioApi } from "@/shared/service";
import { publicActions } from "@/shared/store/actions";
import {
  type CommunityProfile,
  type FriendRelation,
  fromFriend,
  fromMe,
  fromRequest,
  fromSearch,
} from "./mapping";

// The own profile, friends and user search. In mode "remote" every action goes to the web
// service; in any other mode to the community commands of this computer.

export type { CommunityProfile, FriendRelation } from "./mapping";
export { ID_MAX, type IdProblem, idProblem, NAME_MAX, sanitizeId } from "./profileId";

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const remote = () => auth.mode() === "remote";
const api = () => vantorStudioApi();

export interface ProfileFields {
  display_name?: string;
  avatar?: string;
  bio?: string;
  profile_image_url?: string | null;
}

export interface FriendTarget {
  target_user_id: string;
  target_display_name: string;
  target_avatar: string;
  target_public_id?: string;
}

interface CommunityState {
  myProfile: CommunityProfile | null;
  isProfileLoading: boolean;
  profileError: string | null;
  hasProfile: boolean;
  /** True once a load has answered, with a profile or without one. */
  profileLoaded: boolean;
  friends: FriendRelation[];
  isFriendsLoading: boolean;
  searchResults: CommunityProfile[];
  searchQuery: string;
  isSearching: boolean;
  myPageOpen: boolean;
  friendSearchOpen: boolean;
  friendSearchTab: "friends" | "requests" | "search" | null;
  editingProfile: boolean;
  loadProfile: () => Promise<void>;
  createProfile: (userId: string, displayName: string) => Promise<CommunityProfile | null>;
  updateProfile: (fields: ProfileFields) => Promise<void>;
  uploadAvatarImage: (file: Blob) => Promise<void>;
  removeAvatarImage: () => Promise<void>;
  renameHandle: (newId: string) => Promise<void>;
  linkXAccount: (id: string, username: string, name: string, url: string) => Promise<void>;
  unlinkXAccount: () => Promise<void>;
  linkYouTube: (id: string, name: string, url: string) => Promise<void>;
  unlinkYouTube: () => Promise<void>;
  /** Null when the check itself failed: that says nothing of whether the id is taken. */
  checkIdAvailable: (userId: string) => Promise<boolean | null>;
  loadFriends: (silent?: boolean) => Promise<void>;
  sendFriendRequest: (target: FriendTarget) => Promise<void>;
  acceptFriend: (id: string) => Promise<void>;
  removeFriend: (userId: string) => Promise<void>;
  searchUsers: (query: string, exact?: boolean) => Promise<void>;
  clearSearch: () => void;
  setMyPageOpen: (open: boolean) => void;
  setFriendSearchOpen: (open: boolean) => void;
  setEditingProfile: (editing: boolean) => void;
  openFriendRequests: () => void;
  /** Everything of the previous account or guest goes: the next user starts empty. */
  reset: () => void;
}

const INITIAL = {
  myProfile: null,
  isProfileLoading: false,
  profileError: null,
  hasProfile: false,
  profileLoaded: false,
  friends: [],
  isFriendsLoading: false,
  searchResults: [],
  searchQuery: "",
  isSearching: false,
  myPageOpen: false,
  friendSearchOpen: false,
  friendSearchTab: null,
  editingProfile: false,
};

export const acceptedFriends = (f: FriendRelation[]) => f.filter((r) => r.status === "accepted");
export const pendingReceived = (f: FriendRelation[]) =>
  f.filter((r) => r.status === "pending_received");
export const pendingSent = (f: FriendRelation[]) => f.filter((r) => r.status === "pending_sent");

export const useCommunityStore = create<CommunityState>()((set, get) => {
  /** The service's answer becomes the session's profile, then the store's. */
  function publish(profile: MeProfile) {
    auth.publishProfile(profile);
    set({ myProfile: fromMe(profile), hasProfile: true });
  }

  /** One profile action: clears the error, runs the road of the mode, keeps the failure's text. */
  async function profileAction(
    remoteRoad: () => Promise<MeProfile>,
    localRoad: () => Promise<unknown>,
    after: Partial<CommunityState> = {},
  ): Promise<boolean> {
    set({ profileError: null });
    try {
      if (remote()) publish(await remoteRoad());
      else set({ myProfile: (await localRoad()) as CommunityProfile | null });
      set(after);
      return true;
    } catch (error) {
      set({ profileError: translateBackendError(error) });
      return false;
    }
  }

  const reloadFriends = () => void get().loadFriends();

  return {
    ...INITIAL,

    loadProfile: async () => {
      if (!remote() && !isInShell()) return;
      set({ isProfileLoading: true, profileError: null });
      try {
        if (remote()) {
          publish(await api().getMe());
        } else {
          const profile = await communityGetProfile();
          set({ myProfile: profile, hasProfile: profile !== null });
        }
        set({ profileLoaded: true });
      } catch (error) {
        set({ profileError: translateBackendError(error), profileLoaded: false });
      } finally {
        set({ isProfileLoading: false });
      }
    },

    createProfile: async (userId, displayName) => {
      set({ isProfileLoading: true, profileError: null });
      try {
        if (remote()) {
          const me = await api().getMe();
          const free = await api().checkHandle(userId);
          if (!free && userId.toLowerCase() !== me.user_handle.toLowerCase())
            throw translate("community:storeErrors.handleTaken");
          publish(await api().updateMe({ display_name: displayName }));
        } else {
          const profile = await communityCreateProfile({
            user_id: userId,
            display_name: displayName,
          });
          set({ myProfile: profile });
        }
        set({ hasProfile: true, profileLoaded: true });
        return get().myProfile;
      } catch (error) {
        set({ profileError: translateBackendError(error) });
        return null;
      } finally {
        set({ isProfileLoading: false });
      }
    },

    updateProfile: async (fields) => {
      set({ isProfileLoading: true });
      const given = Object.fromEntries(Object.entries(fields).filter(([, v]) => v !== undefined));
      await profileAction(
        () => api().updateMe(given),
        () => communityUpdateProfile(given),
        { editingProfile: false },
      );
      set({ isProfileLoading: false });
    },

    uploadAvatarImage: async (file) => {
      if (!remote()) {
        set({ profileError: translate("community:storeErrors.guestAvatar") });
        return;
      }
      await profileAction(
        () => api().uploadAvatar(file),
        async () => get().myProfile,
      );
    },

    removeAvatarImage: async () => {
      if (!remote()) return;
      await profileAction(
        () => api().removeAvatar(),
        async () => get().myProfile,
      );
    },

    renameHandle: async (newId) => {
      const ok = await profileAction(
        () => api().renameHandle(newId),
        () => communityRenameHandle(newId),
      );
      if (!ok) throw get().profileError;
    },

    linkXAccount: async (id, username, name, url) => {
      await profileAction(
        () => api().linkX(id, username),
        () =>
          communityLinkXAccount({
            x_user_id: id,
            x_username: username,
            x_display_name: name,
            x_profile_image_url: url,
          }),
      );
    },
    unlinkXAccount: async () => {
      await profileAction(
        () => api().unlinkX(),
        () => communityUnlinkXAccount(),
      );
    },
    linkYouTube: async (id, name, url) => {
      await profileAction(
        () => api().linkYouTube(id, name, url),
        () => communityLinkYouTube({ channel_id: id, channel_name: name, channel_url: url }),
      );
    },
    unlinkYouTube: async () => {
      await profileAction(
        () => api().unlinkYouTube(),
        () => communityUnlinkYouTube(),
      );
    },

    checkIdAvailable: async (userId) => {
      try {
        return remote() ? await api().checkHandle(userId) : await communityCheckIdAvailable(userId);
      } catch {
        return null;
      }
    },

    loadFriends: async (silent = false) => {
      if (!silent) set({ isFriendsLoading: true });
      try {
        if (remote()) {
          const [friends, requests] = await Promise.all([
            api().listFriends(),
            api().listFriendRequests(),
          ]);
          set({ friends: [...friends.map(fromFriend), ...requests.map(fromRequest)] });
        } else if (isInShell()) {
          set({ friends: await communityListFriends() });
        }
      } catch (error) {
        console.warn("[Community] loadFriends error:", error);
      } finally {
        if (!silent) set({ isFriendsLoading: false });
      }
    },

    sendFriendRequest: async (target) => {
      set({ profileError: null });
      try {
        if (remote()) {
          if (!target.target_public_id)
            throw "target_public_id is required in remote mode — pick the user from search results.";
          await api().sendFriendRequest(target.target_public_id);
        } else {
          await communitySendFriendRequest({
            target_user_id: target.target_user_id,
            target_display_name: target.target_display_name,
            target_avatar: target.target_avatar,
          });
        }
        reloadFriends();
      } catch (error) {
        set({ profileError: translateBackendError(error) });
        throw error;
      }
    },

    acceptFriend: async (id) => {
      set({ profileError: null });
      try {
        if (remote()) {
          const requestId = UUID.test(id)
            ? id
            : get().friends.find((r) => r.friend_user_id === id && r.status === "pending_received")
                ?.request_public_id;
          if (!requestId) throw translate("community:storeErrors.requestNotFound");
          await api().acceptFriendRequest(requestId);
        } else {
          await communityAcceptFriend(id);
        }
        reloadFriends();
      } catch (error) {
        set({ profileError: translateBackendError(error) });
      }
    },

    removeFriend: async (userId) => {
      set({ profileError: null });
      try {
        if (remote()) {
          const relation = get().friends.find((r) => r.friend_user_id === userId);
          if (!relation) throw translate("community:storeErrors.friendNotFound");
          if (relation.status === "accepted" && relation.friend_public_id)
            await api().removeFriend(relation.friend_public_id);
          else if (relation.status !== "accepted" && relation.request_public_id)
            await api().declineFriendRequest(relation.request_public_id);
          else throw translate("community:storeErrors.removeIdMissing");
        } else {
          await communityRemoveFriend(userId);
        }
        reloadFriends();
      } catch (error) {
        set({ profileError: translateBackendError(error) });
      }
    },

    searchUsers: async (query, exact = false) => {
      set({ searchQuery: query, isSearching: true });
      try {
        if (query.trim().length < 2) {
          set({ searchResults: [] });
        } else if (remote()) {
          const answer = await api().searchUsers(query.trim(), exact);
          set({ searchResults: (answer.items ?? []).map(fromSearch) });
        } else {
          set({ searchResults: await communitySearchUsers(query) });
        }
      } catch (error) {
        console.warn("[Community] searchUsers error:", error);
        set({ searchResults: [] });
      } finally {
        set({ isSearching: false });
      }
    },

    clearSearch: () => set({ searchResults: [], searchQuery: "" }),
    setMyPageOpen: (open) => set({ myPageOpen: open }),
    setFriendSearchOpen: (open) => set({ friendSearchOpen: open }),
    setEditingProfile: (editing) => set({ editingProfile: editing }),
    openFriendRequests: () => set({ friendSearchOpen: true, friendSearchTab: "requests" }),
    reset: () => set({ ...INITIAL }),
  };
});

// Leaving an account, or entering another, clears what belonged to the one before: a header
// badge must never count the previous user's requests.
auth.onAccountChange((mode) => {
  useCommunityStore.getState().reset();
  if (mode === "remote") {
    void useCommunityStore.getState().loadProfile();
    void useCommunityStore.getState().loadFriends(true);
  }
});

/** What sign-up, the notices and the song panel ask of the community outside a component. */
export const community = {
  ...publicActions(useCommunityStore, [
    "acceptFriend",
    "checkIdAvailable",
    "createProfile",
    "loadFriends",
    "removeFriend",
    "loadProfile",
    "setFriendSearchOpen",
    "setMyPageOpen",
  ]),
  friends: () => useCommunityStore.getState().friends,
  /** Whether the profile was looked up, without an error, and there is none yet. */
  needsProfile: () => {
    const s = useCommunityStore.getState();
    return s.profileLoaded && s.profileError === null && s.myProfile === null;
  },
};
