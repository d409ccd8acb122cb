import { type ReactNode, useState } from "react";
import { auth, useAuthStore } from "@/features/auth/store";
import { useTranslation } from "@/shared/i18n";
import { onlineSettingsNow, signInsOf } from "@/shared/service";
import { Button } from "@/shared/ui";

/** What a guest sees in place of a screen that needs an account: why, what signing in brings,
    and the sign-in buttons that this build offers, with the failure of a sign-in started here.
    A build that offers none says so once instead. Texts come translated. */
export function SignInInvitation(props: {
  lines: string[];
  title: string;
  intro?: ReactNode;
  items: string[];
  note?: string;
  google: string;
  discord: string;
  failed: (error: string) => string;
}) {
  const { t } = useTranslation("community");
  const offered = signInsOf(onlineSettingsNow());
  const busy = useAuthStore((s) => s.isAuthenticating);
  const error = useAuthStore((s) => s.error);
  // A failure of a sign-in started on another screen is not this screen's to show.
  const [tried, setTried] = useState(false);
  if (!offered.google && !offered.discord)
    return (
      <p data-testid="sign-in-not-offered" className="text-sm text-slate-600">
        {t("myPage.noService")}
      </p>
    );
  const signIn = (provider: () => Promise<unknown>) => () => {
    setTried(true);
    void provider();
  };
  return (
    <div className="flex flex-col gap-3">
      {props.lines.map((line) => (
        <p key={line} className="text-sm text-slate-600">
          {line}
        </p>
      ))}
      <div className="rounded-xl border border-sky-200 bg-sky-50 p-3 text-sm">
        <p className="font-semibold text-sky-700">{props.title}</p>
        {props.intro && <p className="mt-1 text-slate-600">{props.intro}</p>}
        <ul className="mt-1 list-disc pl-5 text-slate-600">
          {props.items.map((item) => (
            <li key={item}>{item}</li>
          ))}
        </ul>
        {props.note && <p className="mt-2 text-xs text-slate-500">{props.note}</p>}
      </div>
      <div className="flex gap-2">
        {offered.google && (
          <Button tone="primary" disabled={busy} onClick={signIn(auth.loginWithGoogle)}>
            {busy ? "⟳ " : ""}
            {props.google}
          </Button>
        )}
        {offered.discord && (
          <Button tone="plain" disabled={busy} onClick={signIn(auth.loginWithDiscord)}>
            {busy ? "⟳ " : ""}
            {props.discord}
          </Button>
        )}
      </div>
      {tried && error && <p className="text-xs text-red-600">{props.failed(error)}</p>}
    </div>
  );
}
