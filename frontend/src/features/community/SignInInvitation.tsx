import type { ReactNode } from "react";
import { auth, useAuthStore } from "@/features/auth/store";
import { Button } from "@/shared/ui";

/** What a guest sees in place of a screen that needs an account: why, what signing in brings,
    and the two sign-in buttons, with the session's last failure. Texts come translated. */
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
  const busy = useAuthStore((s) => s.isAuthenticating);
  const error = useAuthStore((s) => s.error);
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
        <Button tone="primary" disabled={busy} onClick={() => void auth.loginWithGoogle()}>
          {busy ? "⟳ " : ""}
          {props.google}
        </Button>
        <Button tone="plain" disabled={busy} onClick={() => void auth.loginWithDiscord()}>
          {busy ? "⟳ " : ""}
          {props.discord}
        </Button>
      </div>
      {error && <p className="text-xs text-red-600">{props.failed(error)}</p>}
    </div>
  );
}
