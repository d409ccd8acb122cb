import { useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { Button, CloseButton, LAYER, Spinner } from "@/shared/ui";
import { ModalCard, WideButton } from "@/shared/ui/dialog/ModalCard";
import { GoogleMark } from "./GoogleMark";
import { useAuthStore } from "./store";
import { useSignInSetUp } from "./useSignInSetUp";

interface ExitConfirmProps {
  /** Whether this guest's effect chains are dropped at close (`guestChainsDropped`). */
  chainsLost: boolean;
  /** Whether the last save of the session failed: then nothing is kept of the latest changes. */
  unsaved?: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}

/**
 * Asked of a guest who closes the window: what is lost (the effect chains, where they wait for an
 * account; songs and set lists stay on this computer) or that everything is kept, and, where this
 * build offers a sign-in, the offer to sign in instead. A failed sign-in shows only when it was
 * started here. Asked of an account holder too when the last session save failed, without the
 * guest's parts.
 */
export function ExitConfirm({
  chainsLost,
  unsaved = false,
  onConfirm,
  onCancel,
}: ExitConfirmProps) {
  const { t } = useTranslation("auth");
  const offered = useSignInSetUp();
  const busy = useAuthStore((s) => s.isAuthenticating);
  const [signInHere, setSignInHere] = useState(false);
  const error = useAuthStore((s) => (signInHere ? s.error : null));
  const mode = useAuthStore((s) => s.mode);
  const wasGuest = useRef(mode === "guest");
  const guest = mode === "guest";
  // Signing in from here keeps the application open, now with the account.
  useEffect(() => {
    if (wasGuest.current && mode === "remote") onCancel();
  }, [mode, onCancel]);
  const label = (key: "exitConfirm.googleLogin" | "exitConfirm.discordLogin") =>
    busy ? <Spinner /> : t(key);
  return (
    <ModalCard
      testId="exit-confirm"
      onDismiss={onCancel}
      busy={busy}
      layer={LAYER.confirm}
      width={520}
    >
      <div className="flex flex-col gap-4">
        <div className="flex items-center gap-2">
          <span aria-hidden>⚠️</span>
          <h2 className="flex-1 text-lg font-bold text-slate-900">
            {t(guest ? "exitConfirm.title" : "exitConfirm.titleUnsaved")}
          </h2>
          <CloseButton label={t("exitConfirm.cancel")} onClick={onCancel} />
        </div>
        <WhatIsKept chainsLost={chainsLost} unsaved={unsaved} />
        {guest && (offered.google || offered.discord) && (
          <div className="flex flex-col gap-2 rounded-xl border border-sky-200 bg-sky-50 p-3">
            <p className="text-sm font-semibold text-sky-700">{t("exitConfirm.linkTitle")}</p>
            <p className="text-xs text-slate-600">{t("exitConfirm.linkBody")}</p>
            <div className="flex gap-2">
              {offered.google && (
                <WideButton
                  tone="google"
                  testId="exit-google"
                  disabled={busy}
                  onClick={() => {
                    setSignInHere(true);
                    void useAuthStore.getState().loginWithGoogle();
                  }}
                >
                  <GoogleMark /> {label("exitConfirm.googleLogin")}
                </WideButton>
              )}
              {offered.discord && (
                <WideButton
                  tone="discord"
                  testId="exit-discord"
                  disabled={busy}
                  onClick={() => {
                    setSignInHere(true);
                    void useAuthStore.getState().loginWithDiscord();
                  }}
                >
                  {label("exitConfirm.discordLogin")}
                </WideButton>
              )}
            </div>
          </div>
        )}
        {error && (
          <p data-testid="exit-login-error" className="text-sm text-red-600">
            {t("exitConfirm.loginFailed")}: {error}
          </p>
        )}
        <div className="flex justify-end gap-2">
          <Button tone="plain" testId="exit-cancel" onClick={onCancel}>
            {t("exitConfirm.cancel")}
          </Button>
          <Button tone={chainsLost ? "danger" : "primary"} testId="exit-anyway" onClick={onConfirm}>
            {t(chainsLost ? "exitConfirm.exitAnyway" : "exitConfirm.quit")}
          </Button>
        </div>
      </div>
    </ModalCard>
  );
}

/** What closing keeps and what it loses: the guest's effect chains, the changes a failed save
 *  left unwritten, or that everything comes back. */
function WhatIsKept({ chainsLost, unsaved }: { chainsLost: boolean; unsaved: boolean }) {
  const { t } = useTranslation("auth");
  return (
    <>
      {unsaved && (
        <p
          data-testid="exit-unsaved"
          className="rounded-xl border border-red-200 bg-red-50 p-3 text-sm text-red-700"
        >
          {t("exitConfirm.unsaved")}
        </p>
      )}
      {chainsLost ? (
        <div className="rounded-xl border border-amber-200 bg-amber-50 p-3 text-sm text-amber-800">
          <p>{t("exitConfirm.warningHeader")}</p>
          <ul className="my-2 list-disc pl-5">
            <li>
              <strong>{t("exitConfirm.itemEffects")}</strong>
            </li>
            <li>{t("exitConfirm.itemFriendsDisabled")}</li>
          </ul>
          <p className="text-xs">{t("exitConfirm.warningCta")}</p>
        </div>
      ) : unsaved ? null : (
        <div
          data-testid="exit-kept"
          className="flex flex-col gap-2 rounded-xl border border-slate-200 bg-slate-50 p-3 text-sm text-slate-700"
        >
          <p>{t("exitConfirm.keptHeader")}</p>
          <p>{t("exitConfirm.itemFriendsDisabled")}</p>
        </div>
      )}
    </>
  );
}
