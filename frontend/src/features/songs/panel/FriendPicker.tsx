import { useEffect, useRef, useState } from "react";
import { acceptedFriends, community, useCommunityStore } from "@/features/community/store";
import { useTranslation } from "@/shared/i18n";
import type { FriendRelation } from "@/shared/ipc/records";
import { Button, LAYER, useKeyboardHold } from "@/shared/ui";
import { useMelodexStore } from "../store";

/** Opens a user's public profile; the panel's host draws it. */
export type OpenProfile = (publicId: string, fallbackName: string) => void;

/** The header's friend button, and the list of accepted friends whose songs it shows. */
export function FriendButton({ openProfile }: { openProfile?: OpenProfile | undefined }) {
  const { t } = useTranslation("melodex");
  const friends = acceptedFriends(useCommunityStore((s) => s.friends));
  const [open, setOpen] = useState(false);
  useKeyboardHold(open);
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && setOpen(false);
    window.addEventListener("pointerdown", onPointer);
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("pointerdown", onPointer);
      window.removeEventListener("keydown", onKey);
    };
  }, [open]);
  return (
    <div ref={box} className="relative">
      <button
        type="button"
        data-testid="friend-button"
        title={t("panel.friendButtonTitle")}
        onClick={() => {
          // In local mode nothing else loads the friends; in remote mode this refreshes them.
          if (!open) void community.loadFriends(true);
          setOpen(!open);
        }}
        className="flex items-center gap-1 rounded-md px-2 py-1 text-xs text-slate-600 hover:bg-slate-100"
      >
        {t("panel.friendButton")}
        {friends.length > 0 && (
          <span className="rounded-full bg-primary/15 px-1.5 text-[11px] font-semibold text-primary">
            {friends.length}
          </span>
        )}
      </button>
      {open && (
        <FriendList friends={friends} close={() => setOpen(false)} openProfile={openProfile} />
      )}
    </div>
  );
}

function FriendList(props: {
  friends: FriendRelation[];
  close: () => void;
  openProfile?: OpenProfile | undefined;
}) {
  const { friends, close, openProfile } = props;
  const { t } = useTranslation("melodex");
  const viewFriendSongs = useMelodexStore((s) => s.viewFriendSongs);
  const openSearch = () => {
    community.setFriendSearchOpen(true);
    close();
  };
  return (
    <div
      data-testid="friend-picker"
      className="absolute top-8 right-0 flex w-64 flex-col rounded-lg border border-slate-200 bg-white p-2 text-xs shadow-lg"
      style={{ zIndex: LAYER.menu }}
    >
      <div className="flex items-center gap-2 px-1 pb-1">
        <span className="flex-1 font-semibold text-slate-700">{t("friendPicker.header")}</span>
        <button
          type="button"
          title={t("friendPicker.openSearchTitle")}
          onClick={openSearch}
          className="text-primary hover:underline"
        >
          {t("friendPicker.openSearch")}
        </button>
      </div>
      {friends.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-3 text-slate-400">
          <span>{t("friendPicker.emptyText")}</span>
          <Button tone="primary" onClick={openSearch}>
            {t("friendPicker.emptyCta")}
          </Button>
        </div>
      ) : (
        <ul className="max-h-60 overflow-y-auto">
          {friends.map((f) => (
            <li key={f.friend_user_id} className="flex items-center gap-1">
              <button
                type="button"
                data-testid="friend-pick"
                title={t("friendPicker.viewSongsTitle")}
                onClick={() => {
                  close();
                  void viewFriendSongs(
                    f.friend_public_id || f.friend_user_id,
                    f.friend_display_name,
                  );
                }}
                className="flex min-w-0 flex-1 flex-col rounded px-1 py-1 text-left hover:bg-slate-100"
              >
                <span className="truncate font-medium text-slate-800">{f.friend_display_name}</span>
                <span className="truncate text-[11px] text-slate-400">@{f.friend_user_id}</span>
              </button>
              <button
                type="button"
                title={t("friendPicker.openProfileTitle")}
                aria-label={t("friendPicker.openProfileTitle")}
                disabled={!f.friend_public_id || !openProfile}
                onClick={() => {
                  close();
                  if (f.friend_public_id) openProfile?.(f.friend_public_id, f.friend_display_name);
                }}
                className="rounded px-1.5 py-1 text-slate-400 hover:bg-slate-100 hover:text-primary disabled:opacity-30"
              >
                ⓘ
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
