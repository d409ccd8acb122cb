import { useEffect, useState } from "react";
import { useAuthStore } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";
import { Button, TitledDialog } from "@/shared/ui";
import { PersonRow } from "./PersonRow";
import {
  acceptedFriends,
  type CommunityProfile,
  type FriendRelation,
  pendingReceived,
  useCommunityStore,
} from "./store";

type Tab = "friends" | "requests" | "search";

function SearchTab() {
  const { t } = useTranslation("community");
  const { searchResults, isSearching, friends } = useCommunityStore();
  const [query, setQuery] = useState("");
  const [sent, setSent] = useState<Set<string>>(new Set());
  useEffect(() => {
    const timer = setTimeout(() => void useCommunityStore.getState().searchUsers(query), 300);
    return () => clearTimeout(timer);
  }, [query]);
  const known = new Set(friends.map((f) => f.friend_user_id));
  const request = async (u: CommunityProfile) => {
    await useCommunityStore
      .getState()
      .sendFriendRequest({
        target_user_id: u.user_id,
        target_display_name: u.display_name,
        target_avatar: u.avatar ?? "",
        target_public_id: u.public_id,
      })
      .then(() => setSent(new Set([...sent, u.user_id])))
      .catch(() => {});
  };
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-2">
      <input
        data-testid="friend-search"
        value={query}
        onChange={(e) => setQuery(e.target.value)}
        placeholder={t("friends.searchPlaceholder")}
        className="rounded-lg border border-slate-200 px-3 py-2 text-sm"
      />
      {isSearching && <p className="text-xs text-slate-400">{t("friends.searching")}</p>}
      <ul className="min-h-0 flex-1 overflow-y-auto">
        {searchResults.map((u) => (
          <PersonRow
            key={u.user_id}
            element="li"
            testId={`friend-${u.user_id}`}
            name={u.display_name}
            handle={u.user_id}
            image={u.profile_image_url}
            below={u.bio && <span className="block truncate text-xs text-slate-400">{u.bio}</span>}
          >
            <Button
              tone="primary"
              testId={`friend-add-${u.user_id}`}
              disabled={sent.has(u.user_id) || known.has(u.user_id)}
              onClick={() => void request(u)}
            >
              {sent.has(u.user_id) ? t("friends.requestSent") : t("friends.sendRequest")}
            </Button>
          </PersonRow>
        ))}
      </ul>
      {!isSearching && query.trim().length >= 2 && searchResults.length === 0 && (
        <p className="text-center text-sm text-slate-400">{t("friends.noResults")}</p>
      )}
    </div>
  );
}

function RelationList({ list, empty, tab }: { list: FriendRelation[]; empty: string; tab: Tab }) {
  const { t } = useTranslation("community");
  const store = useCommunityStore.getState;
  if (list.length === 0) return <p className="py-8 text-center text-sm text-slate-400">{empty}</p>;
  return (
    <ul className="min-h-0 flex-1 overflow-y-auto">
      {list.map((f) => (
        <PersonRow
          key={`${f.status}-${f.friend_user_id}`}
          element="li"
          testId={`friend-${f.friend_user_id}`}
          name={f.friend_display_name}
          handle={f.friend_user_id}
        >
          {tab === "requests" && (
            <Button
              tone="primary"
              testId={`friend-accept-${f.friend_user_id}`}
              onClick={() => void store().acceptFriend(f.request_public_id ?? f.friend_user_id)}
            >
              {t("friends.accept")}
            </Button>
          )}
          <Button tone="plain" onClick={() => void store().removeFriend(f.friend_user_id)}>
            {tab === "requests" ? t("friends.decline") : t("friends.remove")}
          </Button>
        </PersonRow>
      ))}
    </ul>
  );
}

/** Friends, the requests received, and the search for new friends; signed-in accounts only. */
export function FriendsDialog() {
  const { t } = useTranslation("community");
  const open = useCommunityStore((s) => s.friendSearchOpen);
  const startTab = useCommunityStore((s) => s.friendSearchTab);
  const friends = useCommunityStore((s) => s.friends);
  const error = useCommunityStore((s) => s.profileError);
  const remote = useAuthStore((s) => s.mode === "remote");
  const [tab, setTab] = useState<Tab>("friends");
  useEffect(() => {
    if (!open) return;
    setTab(startTab ?? "friends");
    if (remote) void useCommunityStore.getState().loadFriends();
  }, [open, startTab, remote]);
  const close = () => {
    useCommunityStore.setState({ friendSearchOpen: false, friendSearchTab: null });
    useCommunityStore.getState().clearSearch();
  };
  const requests = pendingReceived(friends);
  const tabs: [Tab, string][] = [
    ["friends", t("friends.tabFriends")],
    ["requests", `${t("friends.tabRequests")}${requests.length ? ` (${requests.length})` : ""}`],
    ["search", t("friends.tabSearch")],
  ];
  return (
    <TitledDialog
      open={open}
      onClose={close}
      name="friends"
      defaultWidth={520}
      defaultHeight={560}
      minWidth={380}
      minHeight={400}
      title={t("friends.title")}
      closeLabel={t("friends.close")}
      testId="friends-dialog"
    >
      {!remote ? (
        <p className="py-8 text-center text-sm text-slate-500">{t("friends.loginRequired")}</p>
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
          {tab === "search" && <SearchTab />}
          {tab === "friends" && (
            <RelationList
              list={acceptedFriends(friends)}
              empty={t("friends.noFriends")}
              tab={tab}
            />
          )}
          {tab === "requests" && (
            <RelationList list={requests} empty={t("friends.noRequests")} tab={tab} />
          )}
        </>
      )}
    </TitledDialog>
  );
}
