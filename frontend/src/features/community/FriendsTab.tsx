import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { Button, ContextMenu, ContextMenuItem } from "@/shared/ui";
import { PeopleList, relationRow } from "./PeopleList";
import { PublicProfileCard } from "./PublicProfileCard";
import { songLibrary } from "./songLibrary";
import { acceptedFriends, type FriendRelation, pendingSent, useCommunityStore } from "./store";

const community = () => useCommunityStore.getState();

interface MenuPlace {
  friend: FriendRelation;
  x: number;
  y: number;
}

/** The friends, each with their songs and profile, and the requests sent and not yet answered. */
export function FriendsTab({ onViewed }: { onViewed: () => void }) {
  const { t } = useTranslation("community");
  const friends = useCommunityStore((s) => s.friends);
  const [profile, setProfile] = useState<FriendRelation | null>(null);
  const [menu, setMenu] = useState<MenuPlace | null>(null);
  const accepted = acceptedFriends(friends);
  const sent = pendingSent(friends);
  const viewSongs = (f: FriendRelation) => {
    songLibrary()
      .viewFriendSongs(f.friend_public_id ?? f.friend_user_id, f.friend_display_name)
      .catch((error: unknown) => console.warn("[FriendSearch] viewFriendSongs failed:", error));
    onViewed();
  };
  return (
    <div className="min-h-0 flex-1 overflow-y-auto">
      {accepted.length === 0 ? (
        <div className="py-8 text-center text-sm text-slate-400">
          <p>{t("friendSearch.noFriends")}</p>
          <p className="mt-1 text-xs">{t("friendSearch.noFriendsHint")}</p>
        </div>
      ) : (
        <PeopleList
          people={accepted}
          row={(f) => ({
            ...relationRow(f),
            testId: `friend-${f.friend_user_id}`,
            onContextMenu: (e) => {
              e.preventDefault();
              setMenu({ friend: f, x: e.clientX, y: e.clientY });
            },
            nameAction: {
              title: t("friendSearch.viewProfile"),
              onClick: f.friend_public_id ? () => setProfile(f) : undefined,
            },
            children: (
              <>
                <Button
                  tone="plain"
                  title={t("friendSearch.viewSongsTitle")}
                  onClick={() => viewSongs(f)}
                >
                  {t("friendSearch.viewSongs")}
                </Button>
                <Button
                  tone="plain"
                  title={t("friendSearch.unfriendTitle")}
                  onClick={() => void community().removeFriend(f.friend_user_id)}
                >
                  ✕
                </Button>
              </>
            ),
          })}
        />
      )}
      <SentRequests sent={sent} />
      {menu && (
        <FriendMenu
          menu={menu}
          onClose={() => setMenu(null)}
          onViewSongs={viewSongs}
          onViewProfile={setProfile}
        />
      )}
      {profile?.friend_public_id && (
        <PublicProfileCard
          publicId={profile.friend_public_id}
          fallbackName={profile.friend_display_name}
          onClose={() => setProfile(null)}
        />
      )}
    </div>
  );
}

/** The requests sent and not yet answered, each of which can be taken back. */
function SentRequests({ sent }: { sent: FriendRelation[] }) {
  const { t } = useTranslation("community");
  if (sent.length === 0) return null;
  return (
    <section className="mt-3">
      <h3 className="px-2 text-xs font-semibold text-slate-500">
        {t("friendSearch.sentRequests")}
      </h3>
      <PeopleList
        people={sent}
        row={(f) => ({
          ...relationRow(f),
          below: (
            <span className="text-[11px] text-amber-600">{t("friendSearch.pendingApproval")}</span>
          ),
          children: (
            <Button tone="plain" onClick={() => void community().removeFriend(f.friend_user_id)}>
              {t("friendSearch.cancelRequest")}
            </Button>
          ),
        })}
      />
    </section>
  );
}

/** A friend's right-click menu: their songs, their profile, and ending the friendship. */
function FriendMenu({
  menu,
  onClose,
  onViewSongs,
  onViewProfile,
}: {
  menu: MenuPlace;
  onClose: () => void;
  onViewSongs: (friend: FriendRelation) => void;
  onViewProfile: (friend: FriendRelation) => void;
}) {
  const { t } = useTranslation("community");
  const chosen = (what: () => void) => () => {
    onClose();
    what();
  };
  return (
    <ContextMenu
      pos={{ x: menu.x, y: menu.y }}
      onClose={onClose}
      header={menu.friend.friend_display_name}
    >
      <ContextMenuItem
        label={t("friendSearch.viewSongs")}
        onClick={chosen(() => onViewSongs(menu.friend))}
      />
      <ContextMenuItem
        label={t("friendSearch.viewProfile")}
        disabled={!menu.friend.friend_public_id}
        onClick={chosen(() => onViewProfile(menu.friend))}
      />
      <ContextMenuItem
        label={t("friendSearch.unfriendTitle")}
        danger
        onClick={chosen(() => void community().removeFriend(menu.friend.friend_user_id))}
      />
    </ContextMenu>
  );
}
