// The web service's records as the page reads them.

export interface MeProfile {
  public_id: string;
  user_handle: string;
  display_name: string;
  avatar: string;
  bio: string;
  profile_image_url: string | null;
  x_username: string | null;
  youtube_channel_id: string | null;
  youtube_channel_name: string | null;
  youtube_channel_url: string | null;
  public_list_enabled?: boolean;
  song_requests_enabled?: boolean;
  created_at: string;
  updated_at: string;
}

export interface AuthSession {
  access_jwt: string;
  refresh_token: string;
  user: MeProfile;
}

export interface ServiceSong {
  client_id: string;
  title: string;
  artist: string;
  genre: string;
  era: string;
  visibility: string;
  is_favorite: boolean;
  shared_with_handles: string[];
  created_at: string;
  updated_at: string;
  _t?: string;
}

export interface CatalogSong {
  id: string;
  title: string;
  artist: string;
  title_yomi?: string;
  artist_yomi?: string;
  genre: string;
  release_year: number | null;
  lowest_a?: string | null;
  lowest_b?: string | null;
  highest_a?: string | null;
  highest_b?: string | null;
  falsetto_b?: string | null;
  listed_count: number;
}

export interface FriendEntry {
  friend_public_id: string;
  friend_handle: string;
  friend_display_name: string;
  friend_avatar: string;
  established_at: string;
}

export interface FriendRequestEntry {
  public_id: string;
  from_public_id: string;
  from_handle: string;
  from_display_name: string;
  from_avatar: string;
  created_at: string;
}

export interface UserSearchItem {
  public_id: string;
  user_handle: string;
  display_name: string;
  avatar: string;
  bio: string;
  profile_image_url: string | null;
}

export interface PublicProfile {
  display_name: string;
  user_handle: string;
  profile_image_url: string | null;
  bio: string;
  x_username: string | null;
  youtube_channel_url: string | null;
  created_at: string;
}
