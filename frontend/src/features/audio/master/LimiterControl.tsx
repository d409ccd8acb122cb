import { useEffect, useRef, useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { LAYER } from "@/shared/ui";
import { useAudioStore } from "../store";
import { StripToggle } from "../strip/ChannelStrip";
import { LimiterPanel } from "./LimiterPanel";

/** Reduction is read from the core while the panel is open, four times a second. */
const REFRESH_MS = 250;

/** The master strip's limiter button: lit while the limiter works, opens its settings. */
export function LimiterControl() {
  const { t } = useTranslation("mixer");
  const [open, setOpen] = useState(false);
  const enabled = useAudioStore((s) => s.limiter?.enabled ?? true);
  const refresh = useAudioStore((s) => s.refreshLimiter);
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    void refresh();
  }, [refresh]);
  useEffect(() => {
    if (!open) return;
    const id = setInterval(() => void refresh(), REFRESH_MS);
    const close = (event: PointerEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    window.addEventListener("pointerdown", close);
    return () => {
      clearInterval(id);
      window.removeEventListener("pointerdown", close);
    };
  }, [open, refresh]);
  return (
    <div ref={box} className="relative">
      <StripToggle
        on={enabled}
        onClick={() => setOpen(!open)}
        title={t("limiter.title")}
        tone="primary"
        testId="limiter-button"
      >
        LIM
      </StripToggle>
      {open && (
        <div className="absolute top-7 right-0" style={{ zIndex: LAYER.menu }}>
          <LimiterPanel />
        </div>
      )}
    </div>
  );
}
