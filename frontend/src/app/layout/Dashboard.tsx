import { useEffect, useState } from "react";
import { TonalisPanel, TonalisToast } from "@/features/analysis";
import { useAudioStore } from "@/features/audio/store";
import { BgmPlayerPanel } from "@/features/bgm/BgmPlayerPanel";
import { useBgmStore } from "@/features/bgm/store";
import { CollaboButton, CollaboPanel } from "@/features/collabo/CollaboPanel";
import { PublicProfileCard } from "@/features/community/PublicProfileCard";
import { EffectPanels } from "@/features/effects/EffectPanels";
import { EffectRow } from "@/features/effects/EffectRow";
import { PluginSlot } from "@/features/effects/row/ChainSlots";
import { ToolsRow } from "@/features/loudness/ToolsRow";
import { InsertPluginAdd, SendPluginSlot } from "@/features/plugins/PluginSlots";
import { EffectSendSection, ReverbPickerEntry } from "@/features/sends/EffectSendSection";
import { SetlistPanel, setlistLinkForSongs } from "@/features/setlist";
import { SongPanel } from "@/features/songs";
import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { PanelBoundary } from "../ErrorBoundary";
import { StatusFooter } from "./StatusFooter";

const card = "min-h-0 overflow-hidden rounded-2xl border border-slate-200 bg-white/80 shadow-sm";
const label = "whitespace-nowrap text-[11px] font-bold tracking-wider text-slate-500";

/** The panels in a fixed 12-column grid — songs and effects on the left, the set list right. */
export function Dashboard({ isRehearsal }: { isRehearsal: boolean }) {
  const refreshDevices = useAudioStore((s) => s.refreshDevices);
  const sessionState = useAudioStore((s) => s.sessionState);
  useEffect(() => {
    void refreshDevices();
  }, [refreshDevices]);
  const [analysed, setAnalysed] = useState<SongEntry | null>(null);
  const [profile, setProfile] = useState<{ publicId: string; fallbackName: string } | null>(null);
  // A window under 700 px high gives the cards' padding to the song list and the song form.
  return (
    <div data-testid="dashboard" data-session={sessionState} className="flex h-full flex-col">
      <div className={`grid min-h-0 flex-1 grid-cols-12 gap-4 p-4 short:gap-2 short:p-2`}>
        <div className={`col-span-9 flex min-h-0 flex-col gap-4 short:gap-2`}>
          <section className={`${card} flex-1 p-4 short:px-3 short:py-2`}>
            <PanelBoundary name="songs">
              <SongPanel
                setlist={setlistLinkForSongs}
                onOpenAnalysis={setAnalysed}
                onOpenProfile={(publicId, fallbackName) => setProfile({ publicId, fallbackName })}
              />
            </PanelBoundary>
          </section>
          <EffectBar />
        </div>
        <SetlistCard />
      </div>
      <PanelBoundary name="footer">
        <StatusFooter isRehearsal={isRehearsal} />
      </PanelBoundary>
      <PanelBoundary name="analysis">
        {analysed && <TonalisPanel song={analysed} onClose={() => setAnalysed(null)} />}
      </PanelBoundary>
      <PanelBoundary name="profile">
        {profile && <PublicProfileCard {...profile} onClose={() => setProfile(null)} />}
      </PanelBoundary>
      <PanelBoundary name="analysis-notice">
        <TonalisToast />
      </PanelBoundary>
      <PanelBoundary name="effect-panels">
        <EffectPanels />
      </PanelBoundary>
      <PanelBoundary name="collabo-panel">
        <CollaboPanel />
      </PanelBoundary>
    </div>
  );
}

/** The bar under the songs: the effect row and the tools on the left, the two sends right. */
function EffectBar() {
  const { t } = useTranslation("mixer");
  const fxAlwaysOn = useAudioStore((s) => s.fxAlwaysOn);
  const setFxAlwaysOn = useAudioStore((s) => s.setFxAlwaysOn);
  const bgmPlaying = useBgmStore((s) => s.playbackState === "Playing");
  return (
    <section
      className={`${card} flex min-h-[104px] shrink-0 items-stretch gap-4 px-4 py-2 short:min-h-16 short:py-1`}
    >
      {/* The labels' column is as wide as the longest label. A long effect chain wraps onto more
        lines rather than running under the sends or hiding a slot. */}
      <div className="grid min-w-0 flex-1 grid-cols-[auto_minmax(0,1fr)] content-center items-center gap-x-3 gap-y-1.5">
        <span className={label}>{t("dashboard.effectRowLabel")}</span>
        <PanelBoundary name="effects">
          <EffectRow
            fxAlwaysOn={fxAlwaysOn}
            setFxAlwaysOn={(on) => void setFxAlwaysOn(on)}
            pluginAdd={<InsertPluginAdd />}
          />
        </PanelBoundary>
        <span className={label}>{t("dashboard.toolsRowLabel")}</span>
        <div className="flex min-w-0 items-center gap-3">
          <PanelBoundary name="tools">
            <ToolsRow />
          </PanelBoundary>
          <PanelBoundary name="collabo">
            <CollaboButton />
          </PanelBoundary>
        </div>
      </div>
      <div className="w-px self-stretch bg-slate-200" />
      {/* The sends keep their own width: their labels are never shortened. */}
      <div className="flex shrink-0 items-center">
        <PanelBoundary name="sends">
          <EffectSendSection
            bgmPlaying={bgmPlaying}
            pluginSlot={(send) => (
              <SendPluginSlot
                send={send}
                builtIns={send === 1 ? (close) => <ReverbPickerEntry onDone={close} /> : undefined}
                held={(slot) => <PluginSlot slot={slot} side={send === 1 ? "send1" : "send2"} />}
              />
            )}
          />
        </PanelBoundary>
      </div>
    </section>
  );
}

/** The set list over the backing-track player, marked by a stripe on its left. */
function SetlistCard() {
  return (
    <section className={`${card} relative col-span-3 flex flex-col`}>
      <span aria-hidden className="absolute inset-y-0 left-0 w-1 bg-primary" />
      <div className="min-h-0 flex-1 py-3 pr-2 pl-3 short:py-1">
        <PanelBoundary name="setlist">
          <SetlistPanel />
        </PanelBoundary>
      </div>
      <div className="h-px bg-slate-200" />
      <div className="shrink-0 px-2 py-1">
        <PanelBoundary name="bgm">
          <BgmPlayerPanel />
        </PanelBoundary>
      </div>
    </section>
  );
}
