export {
  guestChainsDropped,
  hasRemoteTrace,
  hasRemoteTraceSync,
  isDestructiveGuestOpAllowed,
  isDestructiveGuestOpAllowedSync,
} from "./accountMode";
export type { SavedAccount } from "./accounts";
export { auth } from "./actions";
export { type AccountMode, connectSongReload, type RemoteProfile, useAuthStore } from "./auth";
export { type AppUser, newGuest, storedUser, storeUser } from "./user";
