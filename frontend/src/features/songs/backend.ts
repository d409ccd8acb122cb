import { localBackend } from "./localBackend";
import { isOnline, onlineBackend, type SongBackend } from "./seams";

/** The songs of the current mode, read at every call, so signing in or out needs no other step. */
export const backend = (): SongBackend => (isOnline() ? onlineBackend() : localBackend);
