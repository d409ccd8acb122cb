import { useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { onlineSettingsNow, vantorStudioApi } from "@/shared/service";
import { Button } from "@/shared/ui";
import { AvatarCircle } from "./AvatarCircle";
import { openWebAddress } from "./links";
import { songLibrary } from "./songLibrary";
import { type CommunityProfile, useCommunityStore } from "./store";

// The My page's picture, public page and restore blocks.

const PICTURE_TYPES = ["image/png", "image/jpeg", "image/jpg", "image/webp"];
const PICTURE_MAX = 4 * 1024 * 1024;

/** Why a chosen picture is refused, or null. */
export function avatarProblem(file: Blob): "avatarErrorType" | "avatarErrorSize" | null {
  if (!PICTURE_TYPES.includes(file.type)) return "avatarErrorType";
  if (file.size > PICTURE_MAX) return "avatarErrorSize";
  return null;
}

export function AvatarPicker({ profile, name }: { profile: CommunityProfile; name: string }) {
  const { t } = useTranslation("community");
  const chooser = useRef<HTMLInputElement>(null);
  const [busy, setBusy] = useState(false);
  const run = async (action: () => Promise<void>) => {
    setBusy(true);
    try {
      await action();
    } finally {
      setBusy(false);
    }
  };
  const chosen = (file: File | undefined) => {
    if (!file) return;
    const why = avatarProblem(file);
    if (why) window.alert(t(`myPage.${why}`));
    else void run(() => useCommunityStore.getState().uploadAvatarImage(file));
  };
  return (
    <div className="flex items-center gap-3">
      <AvatarCircle image={profile.profile_image_url} name={name} size={80} />
      <div className="flex flex-col gap-1">
        <input
          ref={chooser}
          type="file"
          accept="image/png,image/jpeg,image/webp"
          hidden
          data-testid="avatar-file"
          onChange={(e) => {
            chosen(e.target.files?.[0]);
            e.target.value = "";
          }}
        />
        <div className="flex gap-2">
          <Button tone="plain" disabled={busy} onClick={() => chooser.current?.click()}>
            {t("myPage.avatarUpload")}
          </Button>
          {profile.profile_image_url && (
            <Button
              tone="plain"
              disabled={busy}
              onClick={() => void run(() => useCommunityStore.getState().removeAvatarImage())}
            >
              {t("myPage.avatarDelete")}
            </Button>
          )}
        </div>
        <p className="text-[11px] text-slate-400">{t("myPage.avatarHint")}</p>
      </div>
    </div>
  );
}

type Switch = "public_list_enabled" | "song_requests_enabled";

/** The public song list and song requests of a signed-in account. */
export function PublicPageCard({ handle }: { handle: string }) {
  const { t } = useTranslation("community");
  const [state, setState] = useState<Record<Switch, boolean> | null>(null);
  const [busy, setBusy] = useState<Switch | null>(null);
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    let live = true;
    vantorStudioApi()
      .getMe()
      .then(
        (me) =>
          live &&
          setState({
            public_list_enabled: me.public_list_enabled === true,
            song_requests_enabled: me.song_requests_enabled === true,
          }),
        () => live && setState({ public_list_enabled: false, song_requests_enabled: false }),
      );
    return () => {
      live = false;
    };
  }, []);
  const toggle = async (field: Switch, on: boolean) => {
    setState((s) => s && { ...s, [field]: on });
    setBusy(field);
    try {
      await vantorStudioApi().updateMe({ [field]: on });
    } catch (error) {
      console.warn("[PublicPageCard] toggle failed:", error);
      setState((s) => s && { ...s, [field]: !on });
    } finally {
      setBusy(null);
    }
  };
  const address = `${onlineSettingsNow().publicSiteUrl}/u/${handle}`;
  const copy = () =>
    navigator.clipboard?.writeText(address).then(
      () => {
        setCopied(true);
        setTimeout(() => setCopied(false), 1_500);
      },
      () => {},
    );
  const row = (
    field: Switch,
    label: "publicPage.toggleListLabel" | "publicPage.toggleRequestsLabel",
  ) => (
    <label className="flex items-center gap-2 text-sm">
      <input
        type="checkbox"
        role="switch"
        aria-checked={state?.[field] ?? false}
        data-testid={`public-${field}`}
        checked={state?.[field] ?? false}
        disabled={state === null || busy === field}
        onChange={(e) => void toggle(field, e.target.checked)}
      />
      {t(label)}
    </label>
  );
  return (
    <section className="flex flex-col gap-2 rounded-lg border border-sky-100 bg-sky-50/60 p-3">
      <h3 className="text-xs font-semibold text-sky-700">{t("publicPage.title")}</h3>
      <p className="text-xs text-slate-500">{t("publicPage.description")}</p>
      {row("public_list_enabled", "publicPage.toggleListLabel")}
      {state?.public_list_enabled && (
        <div className="flex items-center gap-2 text-xs">
          <code data-testid="public-address" className="flex-1 truncate text-slate-600">
            {address}
          </code>
          <Button tone="plain" onClick={() => void copy()}>
            {copied ? t("publicPage.copied") : t("publicPage.copy")}
          </Button>
          <Button tone="plain" onClick={() => openWebAddress(address)}>
            {t("publicPage.open")}
          </Button>
        </div>
      )}
      {row("song_requests_enabled", "publicPage.toggleRequestsLabel")}
      <p className="text-[11px] text-slate-400">{t("publicPage.requestsHint")}</p>
    </section>
  );
}

/** Reads the song list back from the service. */
export function RestoreBlock() {
  const { t } = useTranslation("community");
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<{ ok: boolean; text: string } | null>(null);
  const restore = async () => {
    setBusy(true);
    setOutcome(null);
    try {
      const n = await songLibrary().restore();
      setOutcome({ ok: true, text: t("myPage.restoreSuccess", { n }) });
    } catch (error) {
      setOutcome({ ok: false, text: `${t("myPage.restoreError")}: ${messageOf(error)}` });
    } finally {
      setBusy(false);
    }
  };
  return (
    <section className="flex flex-col gap-1 rounded-lg border border-slate-100 p-3">
      <h3 className="text-xs font-semibold text-slate-500">{t("myPage.restoreTitle")}</h3>
      <p className="text-xs text-slate-500">{t("myPage.restoreDescription")}</p>
      <div>
        <Button tone="plain" testId="restore-songs" disabled={busy} onClick={() => void restore()}>
          {busy ? `⟳ ${t("myPage.restoreInProgress")}` : t("myPage.restoreButton")}
        </Button>
      </div>
      {outcome && (
        <p
          data-testid="restore-outcome"
          className={`text-xs ${outcome.ok ? "text-emerald-600" : "text-red-600"}`}
        >
          {outcome.text}
        </p>
      )}
    </section>
  );
}
