import { useEffect, useState } from "react";
import { useAuthStore } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";
import { Button, TitledDialog } from "@/shared/ui";
import { AvatarCircle } from "./AvatarCircle";
import { isWebAddress, openWebAddress, xLinkOf, youTubeLinkOf } from "./links";
import { AvatarPicker, PublicPageCard, RestoreBlock } from "./MyPageBlocks";
import { type CommunityProfile, useCommunityStore } from "./store";

const BIO_MAX = 100;
const HANDLE = /^[a-z][a-z0-9_]{2,19}$/;
const community = () => useCommunityStore.getState();

function GuestInvitation() {
  const { t } = useTranslation("community");
  const busy = useAuthStore((s) => s.isAuthenticating);
  const error = useAuthStore((s) => s.error);
  const auth = useAuthStore.getState;
  return (
    <div className="flex flex-col gap-3">
      <p className="text-sm text-slate-600">{t("myPage.guestUnavailable")}</p>
      <div className="rounded-xl border border-sky-200 bg-sky-50 p-3 text-sm">
        <p className="font-semibold text-sky-700">{t("myPage.guestCtaTitle")}</p>
        <ul className="mt-1 list-disc pl-5 text-slate-600">
          <li>{t("myPage.guestCtaItemMyPage")}</li>
          <li>{t("myPage.guestCtaItemFriends")}</li>
          <li>{t("myPage.guestCtaItemCloud")}</li>
        </ul>
        <p className="mt-2 text-xs text-slate-500">{t("myPage.guestCtaTransferNote")}</p>
      </div>
      <div className="flex gap-2">
        <Button tone="primary" disabled={busy} onClick={() => void auth().loginWithGoogle()}>
          {t("myPage.loginGoogle")}
        </Button>
        <Button tone="plain" disabled={busy} onClick={() => void auth().loginWithDiscord()}>
          {t("myPage.loginDiscord")}
        </Button>
      </div>
      {error && <p className="text-xs text-red-600">{t("myPage.loginFailed", { error })}</p>}
    </div>
  );
}

function ProfileEditor({ profile }: { profile: CommunityProfile }) {
  const { t } = useTranslation("community");
  const [name, setName] = useState(profile.display_name);
  const [handle, setHandle] = useState(profile.user_id);
  const [bio, setBio] = useState(profile.bio ?? "");
  const [taken, setTaken] = useState(false);
  const changed = handle.toLowerCase() !== profile.user_id.toLowerCase();
  const invalid = changed && !HANDLE.test(handle);
  useEffect(() => {
    setTaken(false);
    if (!changed || !HANDLE.test(handle)) return;
    const timer = setTimeout(
      () =>
        void community()
          .checkIdAvailable(handle)
          .then((free) => setTaken(free === false)),
      400,
    );
    return () => clearTimeout(timer);
  }, [handle, changed]);
  const save = async () => {
    if (changed) {
      try {
        await community().renameHandle(handle.toLowerCase());
      } catch {
        return;
      }
    }
    await community().updateProfile({ display_name: name, bio });
  };
  const field = "rounded-lg border border-slate-200 px-3 py-1.5 text-sm";
  return (
    <div className="flex flex-col gap-2">
      <AvatarPicker profile={profile} name={name.trim() || profile.display_name} />
      <label className="text-xs text-slate-500">
        {t("myPage.displayName")}
        <input
          className={`${field} mt-1 w-full`}
          value={name}
          maxLength={30}
          onChange={(e) => setName(e.target.value)}
        />
      </label>
      <label className="text-xs text-slate-500">
        {t("myPage.handle")}
        <span className="mt-1 flex items-center gap-1">
          @
          <input
            className={`${field} flex-1`}
            value={handle}
            maxLength={20}
            onChange={(e) => setHandle(e.target.value.replace(/[^A-Za-z0-9_]/g, "").toLowerCase())}
          />
        </span>
      </label>
      {invalid && <p className="text-xs text-red-600">{t("myPage.handleInvalid")}</p>}
      {taken && <p className="text-xs text-red-600">{t("myPage.handleTaken")}</p>}
      <label className="text-xs text-slate-500">
        {t("myPage.bio", { count: bio.length, max: BIO_MAX })}
        <textarea
          className={`${field} mt-1 w-full`}
          rows={2}
          value={bio}
          onChange={(e) => setBio(e.target.value.slice(0, BIO_MAX))}
        />
      </label>
      <div className="flex justify-end gap-2">
        <Button tone="plain" onClick={() => community().setEditingProfile(false)}>
          {t("myPage.cancel")}
        </Button>
        <Button
          tone="primary"
          disabled={!name.trim() || invalid || taken}
          onClick={() => void save()}
        >
          {t("myPage.save")}
        </Button>
      </div>
    </div>
  );
}

function LinkBlock(props: {
  title: string;
  shown: string | null;
  address: string | null | undefined;
  hint: string;
  onRemove: () => void;
  onRegister: (typed: string) => void;
}) {
  const { t } = useTranslation("community");
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <section className="flex flex-col gap-1 rounded-lg border border-slate-100 p-3">
      <h3 className="text-xs font-semibold text-slate-500">{props.title}</h3>
      {props.shown ? (
        <div className="flex items-center gap-2 text-sm">
          <span className="flex-1 truncate">{props.shown}</span>
          {isWebAddress(props.address) && (
            <Button tone="plain" onClick={() => openWebAddress(props.address)}>
              {t("myPage.open")}
            </Button>
          )}
          <Button tone="plain" onClick={props.onRemove}>
            {t("myPage.linkRemove")}
          </Button>
        </div>
      ) : typed === null ? (
        <div>
          <Button tone="plain" onClick={() => setTyped("")}>
            {t("myPage.linkSave")}
          </Button>
        </div>
      ) : (
        <div className="flex gap-2">
          <input
            type="url"
            className="flex-1 rounded-lg border border-slate-200 px-3 py-1.5 text-sm"
            value={typed}
            onChange={(e) => setTyped(e.target.value)}
          />
          <Button tone="plain" onClick={() => setTyped(null)}>
            {t("myPage.cancel")}
          </Button>
          <Button
            tone="primary"
            disabled={!typed.trim()}
            onClick={() => {
              props.onRegister(typed);
              setTyped(null);
            }}
          >
            {t("myPage.linkRegister")}
          </Button>
        </div>
      )}
      <p className="text-[11px] text-slate-400">{props.hint}</p>
    </section>
  );
}

function DangerZone({ handle, onDeleted }: { handle: string; onDeleted: () => void }) {
  const { t } = useTranslation("community");
  const [asked, setAsked] = useState(false);
  const [sure, setSure] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const remove = async () => {
    setBusy(true);
    try {
      await useAuthStore.getState().deleteAccount();
      onDeleted();
    } catch (e) {
      setError(e instanceof Error ? e.message : String(e));
    } finally {
      setBusy(false);
    }
  };
  return (
    <section className="flex flex-col gap-2 rounded-lg border border-red-200 bg-red-50 p-3">
      <h3 className="text-xs font-semibold text-red-700">{t("myPage.dangerZoneTitle")}</h3>
      <p className="text-xs text-red-700">{t("myPage.dangerZoneDescription")}</p>
      {!asked ? (
        <div>
          <Button tone="danger" onClick={() => setAsked(true)}>
            {t("myPage.deleteButton")}
          </Button>
        </div>
      ) : (
        <>
          <p className="text-sm font-semibold">{t("myPage.deleteConfirm", { handle })}</p>
          <label className="flex items-center gap-2 text-xs">
            <input type="checkbox" checked={sure} onChange={(e) => setSure(e.target.checked)} />
            {t("myPage.deleteCheckbox")}
          </label>
          {error && <p className="text-xs text-red-700">{error}</p>}
          <div className="flex gap-2">
            <Button tone="plain" disabled={busy} onClick={() => setAsked(false)}>
              {t("myPage.cancel")}
            </Button>
            <Button tone="danger" disabled={!sure || busy} onClick={() => void remove()}>
              {busy ? t("myPage.deleteInProgress") : t("myPage.deleteFinal")}
            </Button>
          </div>
        </>
      )}
    </section>
  );
}

function Profile({ profile, onClose }: { profile: CommunityProfile; onClose: () => void }) {
  const { t } = useTranslation("community");
  const editing = useCommunityStore((s) => s.editingProfile);
  const error = useCommunityStore((s) => s.profileError);
  const remote = useAuthStore((s) => s.mode === "remote");
  const x = profile.x_account;
  const yt = profile.youtube_channel;
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto">
      {remote && !editing && <PublicPageCard handle={profile.user_id} />}
      {editing ? (
        <ProfileEditor profile={profile} />
      ) : (
        <div className="flex items-center gap-3">
          <AvatarCircle image={profile.profile_image_url} name={profile.display_name} />
          <div className="min-w-0 flex-1">
            <p className="truncate text-base font-bold text-slate-900">{profile.display_name}</p>
            <p className="text-xs text-slate-500">@{profile.user_id}</p>
            {profile.bio && <p className="mt-1 text-sm text-slate-600">{profile.bio}</p>}
          </div>
          <Button
            tone="plain"
            testId="my-page-edit"
            onClick={() => community().setEditingProfile(true)}
          >
            {t("myPage.edit")}
          </Button>
        </div>
      )}
      {error && <p className="text-xs text-red-600">{error}</p>}
      <LinkBlock
        title="X (Twitter)"
        shown={x ? `@${x.x_username}` : null}
        address={x?.x_profile_image_url}
        hint={t("myPage.xUrlHint")}
        onRemove={() => void community().unlinkXAccount()}
        onRegister={(typed) => {
          const link = xLinkOf(typed);
          if (link)
            void community().linkXAccount(`x_${Date.now()}`, link.name, link.name, link.url);
        }}
      />
      <LinkBlock
        title="YouTube"
        shown={yt?.channel_name ?? null}
        address={yt?.channel_url}
        hint={t("myPage.ytUrlHint")}
        onRemove={() => void community().unlinkYouTube()}
        onRegister={(typed) => {
          const link = youTubeLinkOf(typed);
          if (link) void community().linkYouTube(`yt_${Date.now()}`, link.name, link.url);
        }}
      />
      <RestoreBlock />
      <DangerZone handle={profile.user_id} onDeleted={onClose} />
    </div>
  );
}

/** The own profile, its links and the account's deletion; a guest is invited to sign in. */
export function MyPage() {
  const { t } = useTranslation("community");
  const open = useCommunityStore((s) => s.myPageOpen);
  const profile = useCommunityStore((s) => s.myProfile);
  const failed = useCommunityStore((s) => s.profileError !== null && s.myProfile === null);
  const mode = useAuthStore((s) => s.mode);
  const restored = useAuthStore((s) => s.sessionRestored);
  useEffect(() => {
    if (open && restored && mode !== "guest") void community().loadProfile();
  }, [open, restored, mode]);
  const close = () => useCommunityStore.setState({ myPageOpen: false, editingProfile: false });
  const guest = mode === "guest";
  return (
    // A guest sees only the invitation: a box of its own size, remembered apart from the profile's.
    <TitledDialog
      key={guest ? "guest" : "profile"}
      open={open}
      onClose={close}
      name={guest ? "mypage_guest" : "mypage"}
      defaultWidth={640}
      defaultHeight={guest ? 400 : 720}
      minWidth={440}
      minHeight={guest ? 320 : 480}
      title={t("myPage.title")}
      closeLabel={t("myPage.close")}
      testId="my-page"
    >
      {guest ? (
        <GuestInvitation />
      ) : profile ? (
        <Profile profile={profile} onClose={close} />
      ) : (
        <p className="py-10 text-center text-sm text-slate-400">
          {failed ? t("myPage.loadFailed") : t("myPage.loading")}
        </p>
      )}
    </TitledDialog>
  );
}
