import { type ReactNode, useEffect } from "react";
import { TonalisToast } from "@/features/analysis";
import { useAudioStore } from "@/features/audio/store";
import type { AppUser } from "@/features/auth/store";
import { useOverlayStore } from "@/features/overlay/store";
import { PendingExport } from "@/features/stream";
import { useLiveAccountTasks } from "../boot/useLiveAccountTasks";
import { useSongRestore } from "../boot/useSongRestore";
import { PanelBoundary } from "../ErrorBoundary";
import { LogFileNotice } from "../notices/LogFileNotice";
import { RecoveryNotice } from "../notices/RecoveryNotice";
import { RestoreBanner } from "../notices/RestoreBanner";
import { SetAsideNotice } from "../notices/SetAsideNotice";
import { SkippedPluginsNotice } from "../notices/SkippedPluginsNotice";
import { TransientErrorBanner } from "../notices/TransientErrorBanner";
import { PluginScanOverlay, PluginScanPrompt } from "../PluginScan";
import { StartupBroadcastDialog } from "../StartupBroadcastDialog";
import { AudioSettings } from "../settings/AudioSettings";
import { ReleaseNotesDialog } from "../update/ReleaseNotesDialog";
import { UpdateNotification } from "../update/UpdateNotification";
import { useReleaseNotes } from "../update/useReleaseNotes";
import { AccountScreensHost } from "./AccountScreensHost";
import { AppHeader } from "./AppHeader";
import { Dashboard } from "./Dashboard";

interface MainLayoutProps {
  user: AppUser;
  onLogout: () => void;
  settingsOpen: boolean;
  onOpenSettings: () => void;
  onCloseSettings: () => void;
  scanPromptOpen: boolean;
  onCloseScanPrompt: () => void;
  /** The profile question, shown once the start's other questions are answered. */
  onboarding?: ReactNode;
}

/** Header on top, the dashboard filling the rest without scrolling, and the frame's layers. */
export function MainLayout(props: MainLayoutProps) {
  const isRehearsal = useAudioStore((s) => s.isRehearsal);
  const releaseNotes = useReleaseNotes();
  const { broadcastOffer, dismissBroadcast } = useLiveAccountTasks();
  const { restoredCount, dismissRestored } = useSongRestore();
  // The questions of a start come one at a time, each taking the focus, in this order.
  const first = (
    [
      ["scan", props.scanPromptOpen],
      ["notes", releaseNotes.open],
      ["broadcast", broadcastOffer !== null],
      ["profile", Boolean(props.onboarding)],
    ] as const
  ).find(([, open]) => open)?.[0];
  // The overlay server starts with the main layout when the user left it on.
  useEffect(() => {
    void useOverlayStore.getState().init();
  }, []);
  return (
    <div data-testid="main-layout" className="flex h-full flex-col overflow-hidden bg-background">
      <PanelBoundary name="header">
        <AppHeader
          isRehearsal={isRehearsal}
          onOpenSettings={props.onOpenSettings}
          userProfile={props.user}
          onLogout={props.onLogout}
        />
      </PanelBoundary>
      {/* The notices that stay until closed lie in the layout's flow above the dashboard, which
          they shorten meanwhile: floating, they would cover the controls under them. */}
      <div className="mx-4 mt-4 flex shrink-0 flex-col gap-2 empty:hidden short:mx-2 short:mt-2 short:gap-1">
        <SkippedPluginsNotice />
        {restoredCount > 0 && <RestoreBanner count={restoredCount} onClose={dismissRestored} />}
        <SetAsideNotice />
        <LogFileNotice />
        <UpdateNotification />
        <PanelBoundary name="analysis-failed">
          <TonalisToast lasting />
        </PanelBoundary>
      </div>
      <main className="min-h-0 flex-1 overflow-hidden">
        <Dashboard isRehearsal={isRehearsal} />
      </main>
      <PanelBoundary name="settings">
        <AudioSettings open={props.settingsOpen} onClose={props.onCloseSettings} />
      </PanelBoundary>
      {first === "scan" && <PluginScanPrompt onClose={props.onCloseScanPrompt} />}
      <RecoveryNotice />
      <TransientErrorBanner />
      <PanelBoundary name="account">
        <AccountScreensHost />
      </PanelBoundary>
      <PluginScanOverlay />
      <PendingExport />
      {first === "broadcast" && broadcastOffer && (
        <StartupBroadcastDialog broadcast={broadcastOffer} onClose={dismissBroadcast} />
      )}
      <ReleaseNotesDialog
        open={first === "notes"}
        onClose={releaseNotes.close}
        lastSeenVersion={releaseNotes.lastSeenVersion}
      />
      {first === "profile" && props.onboarding}
    </div>
  );
}
