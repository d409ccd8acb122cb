import { useState } from "react";
import { LoginModal } from "@/features/auth/LoginModal";
import { SignupModal } from "@/features/auth/SignupModal";
import type { AppUser } from "@/features/auth/store";

/** Nobody is signed in: the sign-in screen, or the sign-up screen, over the page background. */
export function SignInGate({ onLogin }: { onLogin: (user: AppUser) => void }) {
  const [signUp, setSignUp] = useState(false);
  return (
    <main data-testid="sign-in-gate" className="welcome-glow h-full">
      {signUp ? (
        <SignupModal onSwitchToLogin={() => setSignUp(false)} />
      ) : (
        <LoginModal onLogin={onLogin} onSwitchToSignup={() => setSignUp(true)} />
      )}
    </main>
  );
}
