import { useStreamSessionStore } from "../sessionStore";
import { ChapterExportDialog } from "./ChapterExportDialog";

/** Ending a session with markers offers its chapters at once. */
export function PendingExport() {
  const id = useStreamSessionStore((s) => s.pendingExportSessionId);
  const session = useStreamSessionStore((s) => s.history.find((h) => h.id === id));
  const clear = useStreamSessionStore((s) => s.clearPendingExport);
  if (!id || !session) return null;
  return <ChapterExportDialog session={session} onClose={clear} />;
}
