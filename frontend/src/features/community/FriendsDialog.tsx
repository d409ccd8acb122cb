import { type ComponentProps, type ReactNode, useEffect, useState } from "react";
import { useAuthStore } from "@/features/auth/store";
import { songs } from "@/features/songs/store";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { Button, ContextMenu, ContextMenuItem, TitledDialog } from "@/shared/ui";
import { PersonRow } from "./PersonRow";
import { PublicProfileCard } from "./PublicProfileCard";
import { SignInInvitation } from "./SignInInvitation";
import {
  acceptedFriends,
  type CommunityProfile,
  type FriendRelation,
  pendingReceived,
  pendingSent,
  useCommunityStore,
} from "./store";

type Tab = "friends" | "requests" | "search";

const community = () => useCommunityStore.getState();

/** One of the screen's lists of people: a row each, keyed by the person's id. */
function PeopleList<T>(props: {
  people: T[];
  row: (person: T) => Omit<ComponentProps<typeof PersonRow>, "element"> & { id: string };
  className?: string;
}) {
  return (
    <ul className={props.className}>
      {props.people.map((person) => {
        const { id, ...row } = props.row(person);
        return <PersonRow key={id} element="li" {...row} />;
      })}
    </ul>
  );
}

/** A relation's row: its name, and "@" with the other side's id. */
const relationRow = (f: FriendRelation) => ({
  id: f.friend_user_id,
  name: f.friend_display_name,
  handle: f.friend_user_id,
});

/** The ids asked for from this screen; a relation listed in `friends` takes an id out. */
export function stillPending(sent: Set<string>, friends: FriendRelation[]): Set<string> {
  const listed = new Set(friends.map((f) => f.friend_user_id));
  return new Set([...sent].filter((id) => !listed.has(id)));
}

/** What a search result shows at its right: a relation of any status, a request sent from here,
    or the add button. */
export function resultBadge(
  id: string,
  friends: FriendRelation[],
  sent: Set<string>,
): "friend" | "requested" | "add" {
  if (friends.some((f) => f.friend_user_id === id)) return "friend";
  return sent.has(id) ? "requested" : "add";
}

function FriendsTab({ onViewed }: { onViewed: () => void }) {
  const { t } = useTranslation("community");
  const friends = useCommunityStore((s) => s.friends);
  const [profile, setProfile] = useState<FriendRelation | null>(null);
  const [menu, setMenu] = useState<{ friend: FriendRelation; x: number; y: number } | null>(null);
  const accepted = acceptedFriends(friends);
  const sent = pendingSent(friends);
  const viewSongs = (f: FriendRelation) => {
    songs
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
      {sent.length > 0 && (
        <section className="mt-3">
          <h3 className="px-2 text-xs font-semibold text-slate-500">
            {t("friendSearch.sentRequests")}
          </h3>
          <PeopleList
            people={sent}
            row={(f) => ({
              ...relationRow(f),
              below: (
                <span className="text-[11px] text-amber-600">
                  {t("friendSearch.pendingApproval")}
                </span>
              ),
              children: (
                <Button
                  tone="plain"
                  onClick={() => void community().removeFriend(f.friend_user_id)}
                >
                  {t("friendSearch.cancelRequest")}
                </Button>
              ),
            })}
          />
        </section>
      )}
      {menu && (
        <ContextMenu
          pos={{ x: menu.x, y: menu.y }}
          onClose={() => setMenu(null)}
          header={menu.friend.friend_display_name}
        >
          <ContextMenuItem
            label={t("friendSearch.viewSongs")}
            onClick={() => {
              setMenu(null);
              viewSongs(menu.friend);
            }}
          />
          <ContextMenuItem
            label={t("friendSearch.viewProfile")}
            disabled={!menu.friend.friend_public_id}
            onClick={() => {
              setMenu(null);
              setProfile(menu.friend);
            }}
          />
          <ContextMenuItem
            label={t("friendSearch.unfriendTitle")}
            danger
            onClick={() => {
              setMenu(null);
              void community().removeFriend(menu.friend.friend_user_id);
            }}
          />
        </ContextMenu>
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

function RequestsTab() {
  const { t } = useTranslation("community");
  const requests = pendingReceived(useCommunityStore((s) => s.friends));
  if (requests.length === 0)
    return (
      <p className="py-8 text-center text-sm text-slate-400">{t("friendSearch.noRequests")}</p>
    );
  return (
    <PeopleList
      className="min-h-0 flex-1 overflow-y-auto"
      people={requests}
      row={(f) => ({
        ...relationRow(f),
        testId: `friend-${f.friend_user_id}`,
        children: (
          <>
            <Button
              tone="primary"
              testId={`friend-accept-${f.friend_user_id}`}
              onClick={() => void community().acceptFriend(f.friend_user_id)}
            >
              {t("friendSearch.accept")}
            </Button>
            <Button tone="plain" onClick={() => void community().removeFriend(f.friend_user_id)}>
              {t("friendSearch.decline")}
            </Button>
          </>
        ),
      })}
    />
  );
}

/** What the search tab keeps while the page lives: the typed text and the ids asked for. */
interface SearchMemory {
  query: string;
  setQuery: (query: string) => void;
  sent: Set<string>;
  setSent: (sent: Set<string>) => void;
}

function SearchTab({ memory }: { memory: SearchMemory }) {
  const { t } = useTranslation("community");
  const { searchResults, isSearching, friends } = useCommunityStore();
  const { query, sent } = memory;
  const [shown, setShown] = useState(false);
  const [adding, setAdding] = useState<string | null>(null);
  const [sendError, setSendError] = useState<string | null>(null);
  const trimmed = query.trim();
  const search = () => {
    setSendError(null);
    if (trimmed.length < 2) {
      setShown(false);
      community().clearSearch();
      return;
    }
    setShown(true);
    void community().searchUsers(trimmed, true);
  };
  const add = async (u: CommunityProfile) => {
    setAdding(u.user_id);
    setSendError(null);
    try {
      await community().sendFriendRequest({
        target_user_id: u.user_id,
        target_display_name: u.display_name,
        target_avatar: u.avatar ?? "",
        target_public_id: u.public_id,
      });
      memory.setSent(new Set([...memory.sent, u.user_id]));
    } catch (error) {
      setSendError(`${t("friendSearch.sendFailed")}: ${messageOf(error)}`);
    } finally {
      setAdding(null);
    }
  };
  const badge = (u: CommunityProfile): ReactNode => {
    const kind = resultBadge(u.user_id, friends, sent);
    if (kind === "add")
      return (
        <Button
          tone="primary"
          testId={`friend-add-${u.user_id}`}
          disabled={adding !== null}
          onClick={() => void add(u)}
        >
          {adding === u.user_id ? "⟳" : t("friendSearch.addFriend")}
        </Button>
      );
    const label =
      kind === "friend" ? "friendSearch.friendBadge" : "friendSearch.requestPendingBadge";
    return (
      <span className="rounded-full bg-slate-100 px-2 py-0.5 text-xs text-slate-500">
        {t(label)}
      </span>
    );
  };
  const notes = (...keys: string[]) =>
    keys.map((key) => (
      <p key={key} className="text-xs text-slate-400">
        {t(key)}
      </p>
    ));
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-2">
      <div className="flex gap-2">
        <input
          data-testid="friend-search"
          value={query}
          onChange={(e) => {
            memory.setQuery(e.target.value);
            setShown(false);
            community().clearSearch();
          }}
          onKeyDown={(e) => {
            if (e.key === "Enter" && trimmed.length >= 2 && !isSearching) search();
          }}
          placeholder={t("friendSearch.searchPlaceholder")}
          className="flex-1 rounded-lg border border-slate-200 px-3 py-2 text-sm"
        />
        <Button
          tone="primary"
          testId="friend-search-button"
          disabled={trimmed.length < 2 || isSearching}
          onClick={search}
        >
          {t("friendSearch.searchButton")}
        </Button>
      </div>
      {sendError && <p className="text-xs text-red-600">{sendError}</p>}
      {!shown ? (
        <div className="py-6 text-center">
          <p className="text-sm text-slate-500">{t("friendSearch.searchPrompt")}</p>
          {notes("friendSearch.searchExactNote")}
        </div>
      ) : searchResults.length === 0 && !isSearching ? (
        <div className="py-6 text-center">
          <p className="text-sm text-slate-500">{t("friendSearch.noResults")}</p>
          {notes(
            "friendSearch.noResultsNoteSelf",
            "friendSearch.noResultsNoteExact",
            "friendSearch.noResultsNoteFewUsers",
          )}
        </div>
      ) : (
        <PeopleList
          className="min-h-0 flex-1 overflow-y-auto"
          people={searchResults}
          row={(u) => ({
            id: u.user_id,
            testId: `result-${u.user_id}`,
            name: u.display_name,
            handle: u.user_id,
            image: u.profile_image_url,
            below: u.bio && <span className="block truncate text-xs text-slate-400">{u.bio}</span>,
            children: badge(u),
          })}
        />
      )}
    </div>
  );
}

function GuestInvitation() {
  const { t } = useTranslation("community");
  const key = (name: string) => t(`friendSearch.${name}`);
  return (
    <SignInInvitation
      lines={[key("guestUnavailable"), key("guestUnavailableHint")]}
      title={key("guestCtaTitle")}
      items={["guestCtaItemRequests", "guestCtaItemViewSongs", "guestCtaItemSearch"].map(key)}
      google={key("googleLogin")}
      discord={key("discordLogin")}
      failed={(error) => `${key("loginFailed")}: ${error}`}
    />
  );
}

/** Friends, the requests received, and the search for new friends; signed-in accounts only. */
export function FriendsDialog() {
  const { t } = useTranslation("community");
  const open = useCommunityStore((s) => s.friendSearchOpen);
  const startTab = useCommunityStore((s) => s.friendSearchTab);
  const friends = useCommunityStore((s) => s.friends);
  const error = useCommunityStore((s) => s.profileError);
  const guest = useAuthStore((s) => s.mode === "guest");
  const remote = useAuthStore((s) => s.mode === "remote");
  // The tab, the search text and the ids asked for outlive the screen's closing.
  const [tab, setTab] = useState<Tab>("friends");
  const [query, setQuery] = useState("");
  const [sent, setSent] = useState<Set<string>>(new Set());
  useEffect(() => {
    if (!open) return;
    if (startTab) {
      setTab(startTab);
      useCommunityStore.setState({ friendSearchTab: null });
    }
    void community().loadFriends();
  }, [open, startTab]);
  useEffect(() => setSent((before) => stillPending(before, friends)), [friends]);
  // What one account asked for is not the next one's.
  const account = useAuthStore((s) => s.activeAccountId);
  const [memoryOf, setMemoryOf] = useState(account);
  if (memoryOf !== account) {
    setMemoryOf(account);
    setSent(new Set());
    setQuery("");
  }
  const close = () => {
    useCommunityStore.setState({ friendSearchOpen: false });
    community().clearSearch();
  };
  const counted = (key: string, n: number) => `${t(key)}${n > 0 ? ` (${n})` : ""}`;
  const tabs: [Tab, string][] = [
    ["friends", counted("friendSearch.tabFriends", acceptedFriends(friends).length)],
    ["requests", counted("friendSearch.tabRequests", pendingReceived(friends).length)],
    ["search", t("friendSearch.tabSearch")],
  ];
  return (
    <TitledDialog
      open={open}
      onClose={close}
      name="friend_search"
      defaultWidth={560}
      defaultHeight={720}
      minWidth={400}
      minHeight={480}
      title={t("friendSearch.title")}
      closeLabel={t("friendSearch.close")}
      testId="friends-dialog"
    >
      {guest || !remote ? (
        <GuestInvitation />
      ) : (
        <>
          <nav className="flex gap-1 border-b border-slate-100">
            {tabs.map(([id, label]) => (
              <button
                type="button"
                key={id}
                data-testid={`friends-tab-${id}`}
                onClick={() => setTab(id)}
                className={`px-3 py-1.5 text-sm ${tab === id ? "border-b-2 border-primary font-semibold text-primary" : "text-slate-500"}`}
              >
                {label}
              </button>
            ))}
          </nav>
          {error && <p className="text-xs text-red-600">{error}</p>}
          {tab === "friends" && <FriendsTab onViewed={close} />}
          {tab === "requests" && <RequestsTab />}
          {tab === "search" && <SearchTab memory={{ query, setQuery, sent, setSent }} />}
        </>
      )}
    </TitledDialog>
  );
}
