import { useEffect, useState } from "react";
import { useAuthStore } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";
import { Button, TitledDialog } from "@/shared/ui";
import { FriendsTab } from "./FriendsTab";
import { PeopleList, relationRow } from "./PeopleList";
import { SearchTab } from "./SearchTab";
import { SignInInvitation } from "./SignInInvitation";
import { acceptedFriends, type FriendRelation, pendingReceived, useCommunityStore } from "./store";

type Tab = "friends" | "requests" | "search";

const community = () => useCommunityStore.getState();

/** The ids asked for from this screen; a relation listed in `friends` takes an id out. */
export function stillPending(sent: Set<string>, friends: FriendRelation[]): Set<string> {
  const listed = new Set(friends.map((f) => f.friend_user_id));
  return new Set([...sent].filter((id) => !listed.has(id)));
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
  const counted = (key: "friendSearch.tabFriends" | "friendSearch.tabRequests", n: number) =>
    `${t(key)}${n > 0 ? ` (${n})` : ""}`;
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
