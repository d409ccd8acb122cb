import type { ReactNode } from "react";
import { useEffect } from "react";
import { useAudioStore } from "../store";
import { ApiSection } from "./ApiSection";
import { DeviceSection } from "./DeviceSection";
import { DiagnosticsSection } from "./DiagnosticsSection";
import { PitchMethodSection, RehearsalOutputSection } from "./OutputOptions";
import { RoutingSection } from "./RoutingSection";

/** The audio tab of the settings; `pinSetting` is the frame's card placed before the diagnostics. */
export function AudioTab({ pinSetting }: { pinSetting?: ReactNode }) {
  const refreshDevices = useAudioStore((s) => s.refreshDevices);
  const refreshEffectiveConfig = useAudioStore((s) => s.refreshEffectiveConfig);
  useEffect(() => {
    void refreshDevices();
    void refreshEffectiveConfig();
  }, [refreshDevices, refreshEffectiveConfig]);
  return (
    <div data-testid="audio-tab" className="flex flex-col gap-4">
      <ApiSection />
      <DeviceSection />
      <RoutingSection />
      <RehearsalOutputSection />
      {pinSetting}
      <PitchMethodSection />
      <DiagnosticsSection />
    </div>
  );
}
