import { type ReactNode, useEffect, useState } from "react";
import { auth, useAuthStore } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { onlineSettingsNow, signInsOf } from "@/shared/service";
import { Backdrop, Button, LAYER, Spinner, TitledDialog } from "@/shared/ui";
import { isWebAddress, openWebAddress, xLinkOf, youTubeLinkOf } from "./links";
import { AvatarPicker, PublicPageCard, RestoreBlock } from "./MyPageBlocks";
import { xProfileAddress } from "./mapping";
import { PersonRow } from "./PersonRow";
import { SignInInvitation } from "./SignInInvitation";
import {
  type CommunityProfile,
  type IdProblem,
  idProblem,
  sanitizeId,
  useCommunityStore,
} from "./store";

const BIO_MAX = 100;
const community = () => useCommunityStore.getState();

/** The own picture, name, id and bio, with what the page adds beside them. */
function OwnRow(props: { profile: CommunityProfile; size: number; children?: ReactNode }) {
  const { profile } = props;
  return (
    <PersonRow
      name={profile.display_name}
      handle={profile.user_id}
      image={profile.profile_image_url}
      size={props.size}
      below={
        profile.bio && <span className="mt-1 block text-sm text-slate-600">{profile.bio}</span>
      }
    >
      {props.children}
    </PersonRow>
  );
}

/** A guest's page: the profile kept on this computer, when one was made, and the invitation to
    sign in, which brings it along; a build that offers no sign-in promises no carrying over. */
function GuestInvitation() {
  const { t } = useTranslation("community");
  const key = (name: string) => t(`myPage.${name}`);
  const profile = useCommunityStore((s) => s.myProfile);
  const offered = signInsOf(onlineSettingsNow());
  const kept = offered.google || offered.discord ? "guestLocalProfile" : "guestLocalProfileOnly";
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto">
      {profile && (
        <div data-testid="guest-profile" className="flex flex-col gap-1">
          <OwnRow profile={profile} size={48} />
          <p className="text-xs text-slate-500">{key(kept)}</p>
        </div>
      )}
      <GuestSignIn lines={profile ? [key("guestUnavailableHint")] : undefined} />
    </div>
  );
}

function GuestSignIn({ lines }: { lines?: string[] }) {
  const { t } = useTranslation("community");
  const key = (name: string) => t(`myPage.${name}`);
  return (
    <SignInInvitation
      lines={lines ?? [key("guestUnavailable"), key("guestUnavailableHint")]}
      title={key("guestCtaTitle")}
      intro={
        <>
          {key("guestCtaIntroPrefix")}
          <strong>{key("guestCtaIntroEmphasis")}</strong>
          {key("guestCtaIntroSuffix")}
        </>
      }
      items={[
        "guestCtaItemMyPage",
        "guestCtaItemFriends",
        "guestCtaItemDevices",
        "guestCtaItemCloud",
      ].map(key)}
      note={key("guestCtaTransferNote")}
      google={key("loginGoogle")}
      discord={key("loginDiscord")}
      failed={(error) => `${key("guestCtaLoginFailed")}: ${error}`}
    />
  );
}

/** The message the handle field shows, in the order the rules are judged; none for the current
    id in any case, or for an empty field. */
export function handleProblem(handle: string, current: string): IdProblem {
  if (handle === "" || handle.toLowerCase() === current.toLowerCase()) return null;
  return idProblem(handle);
}

const CHECK_DELAY_MS = 400;

/** A changed handle that passes the rules is looked up once, 400 ms after the last change. */
function useHandleCheck(handle: string, current: string) {
  const problem = handleProblem(handle, current);
  const lookUp =
    problem === null && handle !== "" && handle.toLowerCase() !== current.toLowerCase();
  const [checking, setChecking] = useState(false);
  const [taken, setTaken] = useState(false);
  useEffect(() => {
    setTaken(false);
    setChecking(lookUp);
    if (!lookUp) return;
    let live = true;
    const timer = setTimeout(async () => {
      const free = await community().checkIdAvailable(handle);
      if (!live) return;
      setChecking(false);
      setTaken(free === false);
    }, CHECK_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [handle, lookUp]);
  const message = problem ? `handle${problem[0]?.toUpperCase()}${problem.slice(1)}` : null;
  return { message: message ?? (taken ? "handleTaken" : null), checking };
}

const field = "rounded-lg border border-slate-200 px-3 py-1.5 text-sm";

/** The community id, checked against the service as it is typed. */
function HandleField({
  handle,
  onChange,
  check,
}: {
  handle: string;
  onChange: (handle: string) => void;
  check: ReturnType<typeof useHandleCheck>;
}) {
  const { t } = useTranslation("community");
  return (
    <>
      <label className="text-xs text-slate-500">
        {t("myPage.handle")}
        <span className="mt-1 flex items-center gap-1">
          @
          <input
            className={`${field} flex-1`}
            value={handle}
            maxLength={20}
            placeholder="your_id"
            data-testid="handle-field"
            onChange={(e) => onChange(sanitizeId(e.target.value))}
          />
          {check.checking && <Spinner className="size-3 border-2 border-primary" />}
        </span>
      </label>
      {check.message && (
        <p data-testid="handle-message" className="text-xs text-red-600">
          {t(`myPage.${check.message}`)}
        </p>
      )}
    </>
  );
}

function ProfileEditor({ profile }: { profile: CommunityProfile }) {
  const { t } = useTranslation("community");
  const [name, setName] = useState(profile.display_name);
  const [handle, setHandle] = useState(profile.user_id);
  const [bio, setBio] = useState(profile.bio ?? "");
  const changed = handle.toLowerCase() !== profile.user_id.toLowerCase();
  const check = useHandleCheck(handle, profile.user_id);
  const saveError = useCommunityStore((s) => s.profileError);
  // Entering the editor, and every change of the stored profile meanwhile (a new picture), starts
  // again from what is stored.
  useEffect(() => {
    setName(profile.display_name);
    setHandle(profile.user_id);
    setBio(profile.bio ?? "");
    useCommunityStore.setState({ profileError: null });
  }, [profile]);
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
  return (
    <div className="flex flex-col gap-2">
      <AvatarPicker profile={profile} name={name.trim() || profile.display_name} />
      <label className="text-xs text-slate-500">
        {t("myPage.displayName")}
        <input
          className={`${field} mt-1 w-full`}
          value={name}
          maxLength={30}
          placeholder={t("myPage.displayNamePlaceholder")}
          onChange={(e) => setName(e.target.value)}
        />
      </label>
      <HandleField handle={handle} onChange={setHandle} check={check} />
      <label className="text-xs text-slate-500">
        <span className="flex justify-between">
          <span>{t("myPage.bioLabel")}</span>
          <span data-testid="bio-counter">
            {t("myPage.bioCounter", { cur: bio.length, max: BIO_MAX })}
          </span>
        </span>
        <textarea
          className={`${field} mt-1 w-full`}
          rows={2}
          placeholder={t("myPage.bioPlaceholder")}
          value={bio}
          onChange={(e) => setBio(e.target.value.slice(0, BIO_MAX))}
        />
      </label>
      {saveError && (
        <p data-testid="profile-save-error" className="text-xs text-red-600">
          {t("myPage.saveFailed")}: {saveError}
        </p>
      )}
      <div className="flex justify-end gap-2">
        <Button
          tone="plain"
          testId="profile-cancel"
          onClick={() => community().setEditingProfile(false)}
        >
          {t("myPage.cancel")}
        </Button>
        <Button
          tone="primary"
          testId="profile-save"
          disabled={!name.trim() || !handle || check.message !== null || check.checking}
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
  placeholder: string;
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
            placeholder={props.placeholder}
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

type DeleteStep = 1 | 2;

/** The two confirmations before the account goes: what is lost, then a final check. */
function DeleteConfirm({
  handle,
  onDeleted,
  onClose,
}: {
  handle: string;
  onDeleted: () => void;
  onClose: () => void;
}) {
  const { t } = useTranslation("community");
  const [step, setStep] = useState<DeleteStep>(1);
  const [sure, setSure] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const remove = async () => {
    setBusy(true);
    setError(null);
    try {
      await auth.deleteAccount();
      onDeleted();
    } catch (e) {
      setError(messageOf(e));
      setBusy(false);
    }
  };
  const body = (
    prefix: `myPage.deleteStep${1 | 2}BodyPrefix`,
    suffix: `myPage.deleteStep${1 | 2}BodySuffix`,
  ) => (
    <p className="text-sm text-slate-600">
      {t(prefix)}
      <strong className="font-semibold text-slate-900">@{handle}</strong>
      {t(suffix)}
    </p>
  );
  return (
    <Backdrop onDismiss={() => !busy && onClose()} layer={LAYER.confirm}>
      <div
        role="alertdialog"
        aria-modal="true"
        data-testid={`delete-step-${step}`}
        className="flex w-full max-w-md flex-col gap-3 rounded-2xl bg-white p-5 shadow-2xl"
      >
        {step === 1 ? (
          <>
            <h3 className="text-base font-bold text-red-700">{t("myPage.deleteStep1Title")}</h3>
            {body("myPage.deleteStep1BodyPrefix", "myPage.deleteStep1BodySuffix")}
            <div className="flex justify-end gap-2">
              <Button tone="plain" onClick={onClose}>
                {t("myPage.deleteStep1Cancel")}
              </Button>
              <Button tone="danger" testId="delete-proceed" onClick={() => setStep(2)}>
                {t("myPage.deleteStep1Proceed")}
              </Button>
            </div>
          </>
        ) : (
          <>
            <h3 className="text-base font-bold text-red-700">{t("myPage.deleteStep2Title")}</h3>
            {body("myPage.deleteStep2BodyPrefix", "myPage.deleteStep2BodySuffix")}
            <label className="flex items-center gap-2 text-sm">
              <input
                type="checkbox"
                data-testid="delete-sure"
                checked={sure}
                onChange={(e) => setSure(e.target.checked)}
              />
              {t("myPage.deleteStep2Checkbox")}
            </label>
            {error && (
              <p data-testid="delete-error" className="text-xs text-red-700">
                {error}
              </p>
            )}
            <div className="flex justify-end gap-2">
              <Button tone="plain" disabled={busy} onClick={() => setStep(1)}>
                {t("myPage.deleteStep2Back")}
              </Button>
              <Button
                tone="danger"
                testId="delete-final"
                disabled={!sure || busy}
                onClick={() => void remove()}
              >
                {busy ? t("myPage.deleteStep2InProgress") : t("myPage.deleteStep2Final")}
              </Button>
            </div>
          </>
        )}
      </div>
    </Backdrop>
  );
}

function DangerZone({ handle, onDeleted }: { handle: string; onDeleted: () => void }) {
  const { t } = useTranslation("community");
  const [asking, setAsking] = useState(false);
  return (
    <section className="flex flex-col gap-2 rounded-lg border border-red-200 bg-red-50 p-3">
      <h3 className="text-xs font-semibold text-red-700">{t("myPage.dangerZoneTitle")}</h3>
      <p className="text-xs text-red-700">{t("myPage.dangerZoneDescription")}</p>
      <div>
        <Button tone="danger" testId="delete-account" onClick={() => setAsking(true)}>
          {t("myPage.deleteButton")}
        </Button>
      </div>
      {asking && (
        <DeleteConfirm
          handle={handle}
          onClose={() => setAsking(false)}
          onDeleted={() => {
            setAsking(false);
            onDeleted();
          }}
        />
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
        <OwnRow profile={profile} size={64}>
          <Button
            tone="plain"
            testId="my-page-edit"
            onClick={() => community().setEditingProfile(true)}
          >
            {t("myPage.edit")}
          </Button>
        </OwnRow>
      )}
      {error && !editing && <p className="text-xs text-red-600">{error}</p>}
      <LinkBlock
        title="X (Twitter)"
        shown={x ? `@${x.x_username}` : null}
        address={x?.x_profile_image_url}
        hint={t("myPage.xUrlHint")}
        placeholder={xProfileAddress("yourname") ?? "@yourname"}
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
        placeholder="youtube.com/@yourchannel"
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
      defaultHeight={guest ? 480 : 720}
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
        <div className="flex flex-col items-center gap-2 py-10 text-center text-sm">
          {failed ? (
            <>
              <p className="font-semibold text-slate-700">{t("myPage.loadFailedTitle")}</p>
              <p className="text-xs text-slate-500">{t("myPage.loadFailedHint")}</p>
            </>
          ) : (
            <p className="text-slate-400">
              <Spinner className="mr-1 size-3 border-2 border-current align-[-1px]" />
              {t("myPage.loadingTitle")}
            </p>
          )}
          <Button tone="plain" onClick={close}>
            {t("myPage.close")}
          </Button>
        </div>
      )}
    </TitledDialog>
  );
}
