import { useTranslation } from "@/shared/i18n";
import { useMelodexStore } from "../store";
import { FriendButton, type OpenProfile } from "./FriendPicker";

/** Title, the friend view's banner, the friend picker and the add / back button. */
export function PanelHeader(props: {
  onAdd: () => void;
  count: number;
  openProfile?: OpenProfile | undefined;
}) {
  const { onAdd, count, openProfile } = props;
  const { t } = useTranslation("melodex");
  const friendId = useMelodexStore((s) => s.viewingFriendId);
  const friendName = useMelodexStore((s) => s.viewingFriendName) ?? "";
  const tab = useMelodexStore((s) => s.activeTab);
  const setActiveTab = useMelodexStore((s) => s.setActiveTab);
  const viewFriendSongs = useMelodexStore((s) => s.viewFriendSongs);
  const loading = useMelodexStore((s) => s.isLoading);
  return (
    <>
      <header className="flex items-center gap-2 border-b border-slate-100 px-3 py-2 short:py-1">
        <h2 className="min-w-0 flex-1 truncate text-sm font-bold text-slate-800">
          {friendId ? t("panel.titleFriend", { name: friendName }) : t("panel.titleSelf")}
          {loading && <span className="ml-2 text-[11px] font-normal text-slate-400">…</span>}
        </h2>
        {!friendId && tab !== "add" && <FriendButton openProfile={openProfile} />}
        {!friendId &&
          (tab === "add" ? (
            <button
              type="button"
              data-testid="panel-back"
              onClick={() => setActiveTab("browse")}
              className="rounded-md px-2 py-1 text-xs text-slate-600 hover:bg-slate-100"
            >
              {t("panel.back")}
            </button>
          ) : (
            <button
              type="button"
              data-testid="song-add"
              onClick={onAdd}
              className="rounded-md bg-primary px-3 py-1 text-xs font-semibold text-white hover:bg-primary-hover"
            >
              {t("panel.addNew")}
            </button>
          ))}
      </header>
      {friendId && (
        <div className="flex items-center gap-2 bg-sky-50 px-3 py-1 text-xs text-sky-800">
          <span className="flex-1">{t("panel.friendCount", { name: friendName, count })}</span>
          <button type="button" onClick={() => void viewFriendSongs(null)} className="underline">
            {t("panel.backToSelf")}
          </button>
        </div>
      )}
    </>
  );
}
