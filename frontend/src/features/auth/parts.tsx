import type { ReactNode } from "react";
import {
  changeLanguage,
  type LanguageId,
  resolveLanguage,
  SUPPORTED_LANGUAGES,
  useTranslation,
} from "@/shared/i18n";
import { Spinner } from "@/shared/ui";
import { useAuthStore } from "./store";

type Screen = "loginModal" | "signupModal";

/** A screen's top row: the way back and its title. */
export function ScreenHeader({
  screen,
  title,
  onBack,
}: {
  screen: Screen;
  title: string;
  onBack: () => void;
}) {
  const { t } = useTranslation("auth");
  const busy = useAuthStore((s) => s.isAuthenticating);
  return (
    <div className="flex items-center gap-2">
      <button
        type="button"
        disabled={busy}
        onClick={onBack}
        className="text-sm text-slate-500 hover:text-slate-700 disabled:opacity-50"
      >
        ← {t(`${screen}.back`)}
      </button>
      <h2 className="flex-1 text-center text-lg font-bold text-slate-900">
        {t(`${screen}.${title}`)}
      </h2>
    </div>
  );
}

/** A provider button's label: its own text, or a spinner while a sign-in runs. */
export function useBusyLabel(screen: Screen) {
  const { t } = useTranslation("auth");
  const busy = useAuthStore((s) => s.isAuthenticating);
  return (key: string): ReactNode =>
    busy ? (
      <>
        <Spinner /> {t(`${screen}.authenticatingInBrowser`)}
      </>
    ) : (
      t(`${screen}.${key}`)
    );
}

/** The store's error in red, and while a sign-in runs the link that stops waiting for it. */
export function AuthStatus({ screen, testId }: { screen: Screen; testId: string }) {
  const { t } = useTranslation("auth");
  const busy = useAuthStore((s) => s.isAuthenticating);
  const error = useAuthStore((s) => s.error);
  return (
    <>
      {error && (
        <p data-testid={testId} className="text-sm text-red-600">
          {error}
        </p>
      )}
      {busy && (
        <button
          type="button"
          className="text-xs text-slate-500 underline"
          onClick={() => useAuthStore.getState().abandonAuth(t(`${screen}.authCancelled`))}
        >
          {t(`${screen}.cancelAuth`)}
        </button>
      )}
    </>
  );
}

/** One consent of the sign-up screen. */
export function ConsentBox(props: {
  checked: boolean;
  onChange: (on: boolean) => void;
  testId: string;
  children: ReactNode;
}) {
  const busy = useAuthStore((s) => s.isAuthenticating);
  return (
    <label className="flex items-start gap-2 rounded-lg bg-slate-50 p-3 text-xs text-slate-600">
      <input
        type="checkbox"
        className="mt-0.5"
        disabled={busy}
        checked={props.checked}
        data-testid={props.testId}
        onChange={(e) => props.onChange(e.target.checked)}
      />
      <span>{props.children}</span>
    </label>
  );
}

/** Said in place of the sign-ins when this build has no service address or client. */
export function NotSetUp({ shown }: { shown: boolean }) {
  const { t } = useTranslation("auth");
  if (!shown) return null;
  return (
    <p
      data-testid="sign-in-not-set-up"
      className="rounded-lg bg-amber-50 p-2 text-xs text-amber-800"
    >
      {t("signInNotSetUp")}
    </p>
  );
}

/** The display language, chosen before anything else: each name is written in its own language. */
export function LanguageChoice() {
  const { t, i18n } = useTranslation("auth");
  return (
    <label className="flex items-center gap-1 self-end text-xs text-slate-500">
      <span aria-hidden="true">🌐</span>
      <select
        data-testid="gate-language"
        aria-label={t("loginModal.language")}
        value={resolveLanguage(i18n.language)}
        onChange={(event) => changeLanguage(event.target.value as LanguageId)}
        className="rounded-md border border-slate-200 bg-white px-1.5 py-0.5 text-xs text-slate-700"
      >
        {SUPPORTED_LANGUAGES.map(({ id, label }) => (
          <option key={id} value={id} lang={id}>
            {label}
          </option>
        ))}
      </select>
    </label>
  );
}
