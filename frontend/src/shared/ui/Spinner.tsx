import { useEffect, useState } from "react";

const STEPS = 8;

/**
 * A ring with a gap that turns while something runs. It turns an eighth at a time, eight times a
 * second, from a timer and not by a CSS animation: where the page is painted without a graphics
 * processor, an animation repaints at every frame, and one small spinner took one to three
 * processor cores from the audio for as long as it showed. The class gives size, ring and colour.
 */
export function Spinner({
  className = "size-4 border-2 border-current",
  testId,
}: {
  className?: string;
  testId?: string;
}) {
  const [step, setStep] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setStep((s) => (s + 1) % STEPS), 1000 / STEPS);
    return () => clearInterval(timer);
  }, []);
  return (
    <span
      aria-hidden="true"
      data-testid={testId}
      className={`inline-block shrink-0 rounded-full border-t-transparent ${className}`}
      style={{ transform: `rotate(${(step * 360) / STEPS}deg)` }}
    />
  );
}
