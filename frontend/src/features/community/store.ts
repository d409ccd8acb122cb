import { create } from "zustand";
import { messageOf } from "@/shared/ipc/bridge";
import {
  communityCheckIdAvailable,
  communityCreateProfile,
  communityGetProfile,
  isInShell,
} from "@/shared/ipc/commands";

// The community profile as far as a first start needs it: whether one exists, and making one.
// Friends, links and the online community arrive with their own screens.

export interface CommunityProfile {
  user_id: string;
  display_name: string;
  [field: string]: unknown;
}

interface CommunityStore {
  myProfile: CommunityProfile | null;
  /** True once a load has answered, with a profile or without one. */
  profileLoaded: boolean;
  profileError: string | null;
  loadProfile: () => Promise<void>;
  createProfile: (userId: string, displayName: string) => Promise<boolean>;
  /** Null when the check itself failed. */
  checkIdAvailable: (userId: string) => Promise<boolean | null>;
}

export const useCommunityStore = create<CommunityStore>()((set) => ({
  myProfile: null,
  profileLoaded: false,
  profileError: null,
  loadProfile: async () => {
    if (!isInShell()) return;
    try {
      const profile = (await communityGetProfile()) as CommunityProfile | null;
      set({ myProfile: profile, profileLoaded: true, profileError: null });
    } catch (error) {
      set({ profileError: messageOf(error), profileLoaded: false });
    }
  },
  createProfile: async (userId, displayName) => {
    try {
      const profile = (await communityCreateProfile({
        user_id: userId,
        display_name: displayName,
      })) as CommunityProfile;
      set({ myProfile: profile, profileError: null });
      return true;
    } catch (error) {
      set({ profileError: messageOf(error) });
      return false;
    }
  },
  checkIdAvailable: async (userId) => {
    try {
      return await communityCheckIdAvailable(userId);
    } catch {
      return null;
    }
  },
}));
