import { useStreamSessionStore } from "@/features/stream";
import { LAYER } from "@/shared/ui";
import { TimedNotice } from "./TimedNotice";

/** The stream session's passing error, at the top centre for 8 s or until closed. */
export function TransientErrorBanner() {
  const text = useStreamSessionStore((s) => s.transientError);
  const clear = useStreamSessionStore((s) => s.clearTransientError);
  return (
    <TimedNotice
      text={text}
      lifetimeMs={8000}
      onClose={clear}
      place="top"
      tone="warning"
      icon="⚠"
      zIndex={LAYER.banner}
      testId="transient-error-banner"
      closeOnEscape
    />
  );
}
