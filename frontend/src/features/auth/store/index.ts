export {
  hasRemoteTrace,
  hasRemoteTraceSync,
  isDestructiveGuestOpAllowed,
  isDestructiveGuestOpAllowedSync,
} from "./accountMode";
export type { SavedAccount } from "./accounts";
export { type AccountMode, type GoogleAccount, type RemoteProfile, useAuthStore } from "./auth";
export { type AppUser, newGuest, storedUser, storeUser } from "./user";
