import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isInShell } from "@/shared/ipc/commands";
import { ConsentLine } from "./ConsentLine";
import { GoogleMark, ModalCard, Spinner, WideButton } from "./ModalCard";
import { useAuthStore } from "./store";

/** Sign-up: two consents, then a provider. The e-mail form is shown for what is to come. */
export function SignupModal({ onSwitchToLogin }: { onSwitchToLogin: () => void }) {
  const { t } = useTranslation("auth");
  const busy = useAuthStore((s) => s.isAuthenticating);
  const error = useAuthStore((s) => s.error);
  const [rights, setRights] = useState(false);
  const [terms, setTerms] = useState(false);
  const ready = rights && terms && !busy;
  const label = (key: string) =>
    busy ? (
      <>
        <Spinner /> {t("signupModal.authenticatingInBrowser")}
      </>
    ) : (
      t(key)
    );
  return (
    <ModalCard testId="signup-modal" onDismiss={onSwitchToLogin} busy={busy} width={480}>
      <div className="flex flex-col gap-3">
        <div className="flex items-center gap-2">
          <button
            type="button"
            disabled={busy}
            onClick={onSwitchToLogin}
            className="text-sm text-slate-500 hover:text-slate-700 disabled:opacity-50"
          >
            ← {t("signupModal.back")}
          </button>
          <h2 className="flex-1 text-center text-lg font-bold text-slate-900">
            {t("signupModal.signupTitle")}
          </h2>
        </div>
        <label className="flex items-start gap-2 rounded-lg bg-slate-50 p-3 text-xs text-slate-600">
          <input
            type="checkbox"
            className="mt-0.5"
            disabled={busy}
            checked={rights}
            data-testid="consent-rights"
            onChange={(e) => setRights(e.target.checked)}
          />
          <span>
            {t("signupModal.copyrightConsentBody")}
            <strong>{t("signupModal.copyrightConsentStrong1")}</strong>
            {t("signupModal.copyrightConsentMiddle")}
            <strong>{t("signupModal.copyrightConsentStrong2")}</strong>
            {t("signupModal.copyrightConsentEnd")}
          </span>
        </label>
        <label className="flex items-start gap-2 rounded-lg bg-slate-50 p-3 text-xs text-slate-600">
          <input
            type="checkbox"
            className="mt-0.5"
            disabled={busy}
            checked={terms}
            data-testid="consent-terms"
            onChange={(e) => setTerms(e.target.checked)}
          />
          <ConsentLine prefix="signupModal" />
        </label>
        <section className="flex flex-col gap-2">
          <h3 className="flex items-center gap-2 text-sm font-semibold text-slate-700">
            {t("signupModal.emailSignupSectionTitle")}
            <span className="rounded bg-slate-100 px-1.5 text-[10px] text-slate-500">
              {t("signupModal.comingSoon")}
            </span>
          </h3>
          <input
            disabled
            placeholder={t("signupModal.emailPlaceholder")}
            className="rounded-lg border border-slate-200 px-3 py-2 text-sm disabled:bg-slate-50"
          />
          <input
            disabled
            type="password"
            minLength={8}
            placeholder={t("signupModal.passwordPlaceholder")}
            className="rounded-lg border border-slate-200 px-3 py-2 text-sm disabled:bg-slate-50"
          />
          <input
            disabled
            type="password"
            placeholder={t("signupModal.passwordConfirmPlaceholder")}
            className="rounded-lg border border-slate-200 px-3 py-2 text-sm disabled:bg-slate-50"
          />
          <WideButton tone="plain" disabled>
            {t("signupModal.signupWithEmail")}
          </WideButton>
        </section>
        {isInShell() && (
          <section className="flex flex-col gap-2">
            <h3 className="text-sm font-semibold text-slate-700">
              {t("signupModal.socialSignupSectionTitle")}
            </h3>
            <WideButton
              tone="google"
              testId="signup-google"
              disabled={!ready}
              onClick={() => void useAuthStore.getState().signupWithGoogle()}
            >
              <GoogleMark /> {label("signupModal.signupWithGoogle")}
            </WideButton>
            <WideButton
              tone="discord"
              testId="signup-discord"
              disabled={!ready}
              onClick={() => void useAuthStore.getState().signupWithDiscord()}
            >
              {label("signupModal.signupWithDiscord")}
            </WideButton>
            {!ready && !busy && (
              <p className="text-xs text-slate-500">{t("signupModal.consentHint")}</p>
            )}
            {error && (
              <p data-testid="signup-error" className="text-sm text-red-600">
                {error}
              </p>
            )}
            {busy && (
              <button
                type="button"
                className="text-xs text-slate-500 underline"
                onClick={() => useAuthStore.getState().abandonAuth(t("signupModal.authCancelled"))}
              >
                {t("signupModal.cancelAuth")}
              </button>
            )}
          </section>
        )}
      </div>
    </ModalCard>
  );
}
