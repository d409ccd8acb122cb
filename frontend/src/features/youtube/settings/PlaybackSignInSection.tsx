import { useTranslation } from "@/shared/i18n";
import { Button } from "@/shared/ui";
import { usePlaybackSignIn } from "./usePlaybackSignIn";

const PLAY_MARK = "flex size-8 shrink-0 items-center justify-center rounded-full text-sm";

function SignedIn({
  account,
  windowOpen,
  onCloseWindow,
  onSignOut,
}: {
  account: string;
  windowOpen: boolean;
  onCloseWindow: () => void;
  onSignOut: () => void;
}) {
  const { t } = useTranslation("settings");
  return (
    <div className="flex flex-col gap-3 rounded-lg border border-green-200 bg-green-50 p-4">
      <div className="flex items-center gap-3">
        <span aria-hidden className={`${PLAY_MARK} bg-red-600 text-white`}>
          ▶
        </span>
        <div className="min-w-0 flex-1">
          <p className="text-sm font-semibold text-green-700">{t("youtube.playback.loggedIn")}</p>
          <p data-testid="yt-account" className="truncate text-xs text-slate-600">
            {account}
          </p>
        </div>
        {windowOpen && (
          <span title={t("youtube.playback.closeLoginWindowTooltip")}>
            <Button tone="plain" testId="yt-close-login" onClick={onCloseWindow}>
              {t("youtube.playback.closeLoginWindow")}
            </Button>
          </span>
        )}
        <Button tone="plain" testId="yt-logout" onClick={onSignOut}>
          {t("youtube.playback.logout")}
        </Button>
      </div>
      <p className="text-xs text-slate-500">{t("youtube.playback.activeNote")}</p>
    </div>
  );
}

function WindowOpen({ onComplete, onCancel }: { onComplete: () => void; onCancel: () => void }) {
  const { t } = useTranslation("settings");
  return (
    <div className="flex items-center gap-3 rounded-lg border border-slate-200 bg-slate-50 p-4">
      <span aria-hidden className={`${PLAY_MARK} bg-slate-200 text-slate-600`}>
        ▶
      </span>
      <div className="flex-1 text-sm text-slate-700">
        <p>{t("youtube.playback.loginWinOpenDescLine1")}</p>
        <p>{t("youtube.playback.loginWinOpenDescLine2")}</p>
      </div>
      <Button tone="primary" testId="yt-login-complete" onClick={onComplete}>
        {t("youtube.playback.loginComplete")}
      </Button>
      <Button tone="plain" testId="yt-login-cancel" onClick={onCancel}>
        {t("youtube.playback.cancel")}
      </Button>
    </div>
  );
}

function SignedOut({ onSignIn }: { onSignIn: () => void }) {
  const { t } = useTranslation("settings");
  return (
    <div className="flex items-center gap-3 rounded-lg border border-dashed border-slate-300 p-4">
      <span aria-hidden className={`${PLAY_MARK} bg-slate-100 text-slate-500`}>
        ▶
      </span>
      <p className="flex-1 text-sm text-slate-600">{t("youtube.playback.notLoggedIn")}</p>
      <button
        type="button"
        data-testid="yt-login"
        onClick={onSignIn}
        className="rounded-lg bg-red-600 px-4 py-2 text-sm font-semibold text-white hover:bg-red-700"
      >
        {t("youtube.playback.loginWithGoogle")}
      </button>
    </div>
  );
}

function HowItWorks() {
  const { t } = useTranslation("settings");
  return (
    <div className="rounded-lg bg-slate-100 p-4 text-xs text-slate-600">
      <p className="mb-1 font-semibold text-slate-700">{t("youtube.playback.howItWorksTitle")}</p>
      <ul className="list-disc space-y-0.5 pl-5">
        {[1, 2, 3, 4].map((n) => (
          <li key={n}>{t(`youtube.playback.howItWorks.list${n}`)}</li>
        ))}
      </ul>
    </div>
  );
}

/** Signing in to YouTube inside the web view, so the player plays under the user's own account. */
export function PlaybackSignInSection() {
  const { t } = useTranslation("settings");
  const s = usePlaybackSignIn();
  return (
    <section
      data-testid="yt-playback"
      className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-4"
    >
      <div className="flex items-center gap-2">
        <h4 className="text-sm font-bold text-slate-900">{t("youtube.playback.title")}</h4>
        {s.signedIn && (
          <span className="rounded-full bg-green-100 px-2 py-0.5 text-xs font-semibold text-green-700">
            ✓ {t("youtube.playback.active")}
          </span>
        )}
      </div>
      <p className="text-xs text-slate-500">{t("youtube.playback.desc")}</p>
      {s.signedIn ? (
        <SignedIn
          account={s.account}
          windowOpen={s.windowOpen}
          onCloseWindow={s.closeWindow}
          onSignOut={s.signOut}
        />
      ) : s.windowOpen ? (
        <WindowOpen onComplete={s.complete} onCancel={s.closeWindow} />
      ) : (
        <SignedOut onSignIn={s.signIn} />
      )}
      <HowItWorks />
    </section>
  );
}
