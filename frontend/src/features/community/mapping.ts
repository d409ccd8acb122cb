import type { FriendRelation, UserProfile } from "@/shared/ipc/records";
import {
  type FriendEntry,
  type FriendRequestEntry,
  type MeProfile,
  onlineSettingsNow,
  type UserSearchItem,
} from "@/shared/service";

// The community's records have one shape whatever the mode: the local store's, plus the
// service's ids in remote mode.

export type CommunityProfile = UserProfile;
export type { FriendRelation };

/** The X profile address of a user name; null while the social network's address is not set. */
export function xProfileAddress(name: string): string | null {
  const site = onlineSettingsNow().xSiteUrl;
  return site ? `${site}/${name}` : null;
}

export function fromMe(p: MeProfile): CommunityProfile {
  return {
    user_id: p.user_handle,
    display_name: p.display_name,
    avatar: p.avatar,
    bio: p.bio,
    profile_image_url: p.profile_image_url,
    created_at: p.created_at,
    updated_at: p.updated_at,
    public_id: p.public_id,
    x_account: p.x_username
      ? {
          x_user_id: "",
          x_username: p.x_username,
          x_display_name: "",
          x_profile_image_url: xProfileAddress(p.x_username),
          verified: true,
          linked_at: "",
        }
      : null,
    youtube_channel:
      p.youtube_channel_id && p.youtube_channel_name
        ? {
            channel_id: p.youtube_channel_id,
            channel_name: p.youtube_channel_name,
            channel_url: p.youtube_channel_url ?? null,
            linked_at: "",
          }
        : null,
  };
}

export const fromSearch = (u: UserSearchItem): CommunityProfile => ({
  user_id: u.user_handle,
  display_name: u.display_name,
  avatar: u.avatar,
  bio: u.bio,
  profile_image_url: u.profile_image_url,
  public_id: u.public_id,
  x_account: null,
  youtube_channel: null,
  created_at: "",
  updated_at: "",
});

export const fromFriend = (f: FriendEntry): FriendRelation => ({
  friend_user_id: f.friend_handle,
  friend_display_name: f.friend_display_name,
  friend_avatar: f.friend_avatar,
  friend_public_id: f.friend_public_id,
  status: "accepted",
  created_at: f.established_at,
  updated_at: f.established_at,
});

export const fromRequest = (r: FriendRequestEntry): FriendRelation => ({
  friend_user_id: r.from_handle,
  friend_display_name: r.from_display_name,
  friend_avatar: r.from_avatar,
  status: "pending_received",
  created_at: r.created_at,
  updated_at: r.created_at,
  friend_public_id: r.from_public_id,
  request_public_id: r.public_id,
});
