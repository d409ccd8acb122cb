import { useSetlistStore } from "@/features/setlist/store";
import { translate } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { isInShell, melodexClearAll, melodexList } from "@/shared/ipc/commands";

/**
 * A guest's data are not kept: the page's active set list starts empty, and an empty song
 * library is cleared in the core. Songs that cannot be counted, or that exist, are never touched.
 */
export async function clearGuestData(): Promise<void> {
  try {
    useSetlistStore.getState().startEmpty(translate("app:defaultSetlistName"));
  } catch (error) {
    console.warn("[App] guest setlist clear failed:", messageOf(error));
  }
  if (!isInShell()) return;
  let count: number;
  try {
    count = (await melodexList()).length;
  } catch (error) {
    console.warn("[App] guest melodex count check failed (skip clear):", messageOf(error));
    return;
  }
  if (count > 0) {
    console.warn(`[App] guest melodex holds ${count} songs; nothing is cleared`);
    return;
  }
  try {
    await melodexClearAll();
  } catch (error) {
    console.warn("[App] guest melodex clear failed:", messageOf(error));
  }
}
