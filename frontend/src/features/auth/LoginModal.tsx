import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isInShell } from "@/shared/ipc/commands";
import { readText, writeText } from "@/shared/storage/local";
import { SunEmblem } from "@/shared/ui/brand/SunEmblem";
import { ModalCard, WideButton } from "@/shared/ui/dialog/ModalCard";
import { ConsentLine } from "./ConsentLine";
import { GoogleMark } from "./GoogleMark";
import { AuthStatus, LanguageChoice, NotSetUp, ScreenHeader, useBusyLabel } from "./parts";
import { type AppUser, newGuest, useAuthStore } from "./store";
import { LAST_LOGIN_METHOD_KEY } from "./store/user";
import { useSignInSetUp } from "./useSignInSetUp";

interface LoginModalProps {
  onLogin: (user: AppUser) => void;
  onSwitchToSignup: () => void;
}

/** The sign-in gate: sign in, sign up, or start as a guest. */
export function LoginModal({ onLogin, onSwitchToSignup }: LoginModalProps) {
  const { t } = useTranslation("auth");
  const [step, setStep] = useState<"landing" | "login">("landing");
  const busy = useAuthStore((s) => s.isAuthenticating);
  const startAsGuest = () => {
    const guest = newGuest();
    useAuthStore.getState().loginAsGuest(guest);
    onLogin(guest);
  };
  return (
    <ModalCard
      testId="login-modal"
      onDismiss={step === "login" ? () => setStep("landing") : undefined}
      busy={busy}
    >
      {step === "landing" ? (
        <div className="flex flex-col items-center gap-4">
          <LanguageChoice />
          <div className="flex size-20 items-center justify-center rounded-full bg-amber-50">
            <SunEmblem size={56} />
          </div>
          <h1 className="text-3xl font-black tracking-tight text-primary">VANTOR</h1>
          <div className="flex w-full flex-col gap-2">
            <WideButton tone="primary" testId="login-open" onClick={() => setStep("login")}>
              {t("loginModal.login")}
            </WideButton>
            <WideButton tone="plain" testId="signup-open" onClick={onSwitchToSignup}>
              {t("loginModal.signup")}
            </WideButton>
            <WideButton tone="plain" testId="guest-start" onClick={startAsGuest}>
              {t("loginModal.startAsGuest")}
            </WideButton>
          </div>
          {isInShell() && (
            <p className="text-center text-xs text-slate-500">{t("loginModal.guestModeNotice")}</p>
          )}
          <hr className="w-full border-slate-200" />
          <ConsentLine prefix="loginModal" />
        </div>
      ) : (
        <LoginStep onBack={() => setStep("landing")} />
      )}
    </ModalCard>
  );
}

/**
 * Signs in by `method`; only a sign-in made here moves the last-used badge (a sign-up, or one from
 * the guest's exit confirmation, does not).
 */
async function signInBy(method: "google" | "discord") {
  const auth = useAuthStore.getState();
  await (method === "google" ? auth.loginWithGoogle() : auth.loginWithDiscord());
  const { mode, remoteProfile } = useAuthStore.getState();
  if (mode === "remote" && remoteProfile) writeText(LAST_LOGIN_METHOD_KEY, method);
}

function LoginStep({ onBack }: { onBack: () => void }) {
  const { t } = useTranslation("auth");
  const busy = useAuthStore((s) => s.isAuthenticating);
  const label = useBusyLabel("loginModal");
  const last = readText(LAST_LOGIN_METHOD_KEY);
  const setUp = useSignInSetUp();
  const badge = (method: string) =>
    last === method ? (
      <span className="rounded bg-amber-100 px-1.5 text-[11px] text-amber-700">
        {t("loginModal.lastUsedBadge")}
      </span>
    ) : null;
  return (
    <div className="flex flex-col gap-3">
      <ScreenHeader screen="loginModal" title="loginTitle" onBack={onBack} />
      {isInShell() && (
        <>
          <WideButton
            tone="google"
            testId="login-google"
            disabled={busy || !setUp.google}
            onClick={() => void signInBy("google")}
          >
            <GoogleMark /> {label("loginWithGoogle")} {badge("google")}
          </WideButton>
          <WideButton
            tone="discord"
            testId="login-discord"
            disabled={busy || !setUp.discord}
            onClick={() => void signInBy("discord")}
          >
            {label("loginWithDiscord")} {badge("discord")}
          </WideButton>
          <NotSetUp shown={!setUp.google && !setUp.discord} />
          <AuthStatus screen="loginModal" testId="login-error" />
          <div className="flex items-center gap-2 text-xs text-slate-400">
            <hr className="flex-1 border-slate-200" /> {t("loginModal.orDivider")}{" "}
            <hr className="flex-1 border-slate-200" />
          </div>
        </>
      )}
      <input
        disabled
        placeholder={t("loginModal.emailPlaceholder")}
        className="rounded-lg border border-slate-200 px-3 py-2 text-sm disabled:bg-slate-50"
      />
      <input
        disabled
        type="password"
        placeholder={t("loginModal.passwordPlaceholder")}
        className="rounded-lg border border-slate-200 px-3 py-2 text-sm disabled:bg-slate-50"
      />
      <WideButton tone="plain" disabled>
        {t("loginModal.loginWithEmail")} {badge("email")}
      </WideButton>
      <p className="flex items-center justify-center gap-2 text-xs text-slate-400">
        {t("loginModal.forgotPassword")}
        <span className="rounded bg-slate-100 px-1.5">{t("loginModal.comingSoon")}</span>
      </p>
    </div>
  );
}
