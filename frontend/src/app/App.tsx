import { type ReactNode, useCallback, useState } from "react";
import { useAudioStore } from "@/features/audio/store";
import { ExitConfirm } from "@/features/auth/ExitConfirm";
import { type AppUser, hasRemoteTraceSync, storedUser, useAuthStore } from "@/features/auth/store";
import { ACTIVE_ACCOUNT_KEY } from "@/features/auth/store/user";
import { ProfileOnboardingDialog } from "@/features/community/ProfileOnboardingDialog";
import { readText } from "@/shared/storage/local";
import { useAudioStartup } from "./boot/useAudioStartup";
import { useCloseHandling } from "./boot/useCloseHandling";
import { useOnboarding } from "./boot/useOnboarding";
import { useRemoteUser } from "./boot/useRemoteUser";
import { useRootKeys } from "./boot/useRootKeys";
import { useSignInRestore } from "./boot/useSignInRestore";
import { ErrorBoundary } from "./ErrorBoundary";
import { MainLayout } from "./layout/MainLayout";
import { hasPluginCache } from "./PluginScan";
import { SignInGate } from "./SignInGate";
import { SplashScreen } from "./SplashScreen";

/** Whether a restore may bring someone back: only then is the splash worth showing. */
const wantsSplash = () =>
  storedUser() !== null || hasRemoteTraceSync() || readText(ACTIVE_ACCOUNT_KEY) !== null;

/** The page's root: splash while the sign-in restores, then the sign-in gate or the main layout. */
export function App() {
  const [user, setUser] = useState<AppUser | null>(storedUser);
  const [splashWanted] = useState(wantsSplash);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [scanPromptOpen, setScanPromptOpen] = useState(false);
  // The exit question (a guest's, or one whose session could not be saved), open with whether the
  // effect chains are lost, or null.
  const [exitConfirm, setExitConfirm] = useState<{ chainsLost: boolean } | null>(null);
  const { authRestored, guestReset } = useSignInRestore(setUser);
  useRemoteUser(setUser);
  useAudioStartup(user, guestReset);
  const { onboardingOpen, closeOnboarding, completeOnboarding } = useOnboarding(user, authRestored);
  const closeSettings = useCallback(() => setSettingsOpen(false), []);
  useRootKeys(settingsOpen, closeSettings);
  const quit = useCloseHandling((chainsLost) => setExitConfirm({ chainsLost }));
  const signedIn = useCallback((u: AppUser) => {
    setUser(u);
    if (!hasPluginCache()) setScanPromptOpen(true);
  }, []);
  const logout = useCallback(async () => {
    await useAuthStore.getState().logout();
    setUser(null);
  }, []);
  const stay = useCallback(() => setExitConfirm(null), []);
  const sessionUnsaved = useAudioStore((s) => s.sessionState === "unsaved");
  let view: ReactNode;
  if (!authRestored && splashWanted) view = <SplashScreen />;
  else if (user) {
    view = (
      <MainLayout
        user={user}
        onLogout={logout}
        settingsOpen={settingsOpen}
        onOpenSettings={() => setSettingsOpen(true)}
        onCloseSettings={closeSettings}
        scanPromptOpen={scanPromptOpen}
        onCloseScanPrompt={() => setScanPromptOpen(false)}
        onboarding={
          onboardingOpen && (
            <ProfileOnboardingDialog
              initialName={user.name}
              onComplete={completeOnboarding}
              onClose={closeOnboarding}
            />
          )
        }
      />
    );
  } else view = <SignInGate onLogin={signedIn} />;
  return (
    <ErrorBoundary>
      {view}
      {exitConfirm && (
        <ExitConfirm
          chainsLost={exitConfirm.chainsLost}
          unsaved={sessionUnsaved}
          onCancel={stay}
          onConfirm={() => {
            setExitConfirm(null);
            void quit();
          }}
        />
      )}
    </ErrorBoundary>
  );
}
