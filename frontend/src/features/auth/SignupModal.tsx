import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isInShell } from "@/shared/ipc/commands";
import { ModalCard, WideButton } from "@/shared/ui/dialog/ModalCard";
import { ConsentLine } from "./ConsentLine";
import { GoogleMark } from "./GoogleMark";
import { AuthStatus, ConsentBox, NotSetUp, ScreenHeader, useBusyLabel } from "./parts";
import { useAuthStore } from "./store";
import { useSignInSetUp } from "./useSignInSetUp";

/** Sign-up: two consents, then a provider. The e-mail form is shown for what is to come. */
export function SignupModal({ onSwitchToLogin }: { onSwitchToLogin: () => void }) {
  const { t } = useTranslation("auth");
  const busy = useAuthStore((s) => s.isAuthenticating);
  const label = useBusyLabel("signupModal");
  const [rights, setRights] = useState(false);
  const [terms, setTerms] = useState(false);
  const ready = rights && terms && !busy;
  const setUp = useSignInSetUp();
  const field = "rounded-lg border border-slate-200 px-3 py-2 text-sm disabled:bg-slate-50";
  return (
    <ModalCard testId="signup-modal" onDismiss={onSwitchToLogin} busy={busy} width={480}>
      <div className="flex flex-col gap-3">
        <ScreenHeader screen="signupModal" title="signupTitle" onBack={onSwitchToLogin} />
        <ConsentBox checked={rights} onChange={setRights} testId="consent-rights">
          {t("signupModal.copyrightConsentBody")}
          <strong>{t("signupModal.copyrightConsentStrong1")}</strong>
          {t("signupModal.copyrightConsentMiddle")}
          <strong>{t("signupModal.copyrightConsentStrong2")}</strong>
          {t("signupModal.copyrightConsentEnd")}
        </ConsentBox>
        <ConsentBox checked={terms} onChange={setTerms} testId="consent-terms">
          <ConsentLine prefix="signupModal" beside />
        </ConsentBox>
        <section className="flex flex-col gap-2">
          <h3 className="flex items-center gap-2 text-sm font-semibold text-slate-700">
            {t("signupModal.emailSignupSectionTitle")}
            <span className="rounded bg-slate-100 px-1.5 text-[11px] text-slate-500">
              {t("signupModal.comingSoon")}
            </span>
          </h3>
          <input disabled placeholder={t("signupModal.emailPlaceholder")} className={field} />
          <input
            disabled
            type="password"
            minLength={8}
            placeholder={t("signupModal.passwordPlaceholder")}
            className={field}
          />
          <input
            disabled
            type="password"
            placeholder={t("signupModal.passwordConfirmPlaceholder")}
            className={field}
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
              disabled={!ready || !setUp.google}
              onClick={() => void useAuthStore.getState().signupWithGoogle()}
            >
              <GoogleMark /> {label("signupWithGoogle")}
            </WideButton>
            <WideButton
              tone="discord"
              testId="signup-discord"
              disabled={!ready || !setUp.discord}
              onClick={() => void useAuthStore.getState().signupWithDiscord()}
            >
              {label("signupWithDiscord")}
            </WideButton>
            {!ready && !busy && (
              <p className="text-xs text-slate-500">{t("signupModal.consentHint")}</p>
            )}
            <NotSetUp shown={!setUp.google && !setUp.discord} />
            <AuthStatus screen="signupModal" testId="signup-error" />
          </section>
        )}
      </div>
    </ModalCard>
  );
}
