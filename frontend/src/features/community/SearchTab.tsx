import { type ReactNode, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { Button } from "@/shared/ui";
import { PeopleList } from "./PeopleList";
import { type CommunityProfile, type FriendRelation, useCommunityStore } from "./store";

const community = () => useCommunityStore.getState();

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

/** What the search tab keeps while the page lives: the typed text and the ids asked for. */
export interface SearchMemory {
  query: string;
  setQuery: (query: string) => void;
  sent: Set<string>;
  setSent: (sent: Set<string>) => void;
}

/** The search for people by their exact id, and a request to each found. */
export function SearchTab({ memory }: { memory: SearchMemory }) {
  const { t } = useTranslation("community");
  const isSearching = useCommunityStore((s) => s.isSearching);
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
      <SearchResults shown={shown} adding={adding} onAdd={(u) => void add(u)} sent={sent} />
    </div>
  );
}

/** Before a search, a prompt; after one, the people found or why there may be none. */
function SearchResults({
  shown,
  adding,
  onAdd,
  sent,
}: {
  shown: boolean;
  adding: string | null;
  onAdd: (u: CommunityProfile) => void;
  sent: Set<string>;
}) {
  const { t } = useTranslation("community");
  const { searchResults, isSearching, friends } = useCommunityStore();
  const badge = (u: CommunityProfile): ReactNode => {
    const kind = resultBadge(u.user_id, friends, sent);
    if (kind === "add")
      return (
        <Button
          tone="primary"
          testId={`friend-add-${u.user_id}`}
          disabled={adding !== null}
          onClick={() => onAdd(u)}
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
  const notes = (
    ...keys: (
      | "friendSearch.searchExactNote"
      | `friendSearch.noResultsNote${"Self" | "Exact" | "FewUsers"}`
    )[]
  ) =>
    keys.map((key) => (
      <p key={key} className="text-xs text-slate-400">
        {t(key)}
      </p>
    ));
  return !shown ? (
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
  );
}
