export interface GateBandsProps {
  /** Band centres in Hz, and per band the learned profile, the tracked noise and the cut, in dB. */
  centres: number[];
  profileDb: number[];
  liveNoiseDb: number[];
  reductionDb: number[];
}

const H = 90;
/** The noise levels are drawn from 0 dB at the top down to −120 dB. */
const FLOOR_DB = -120;
const noiseY = (db: number) => (H * Math.min(0, Math.max(FLOOR_DB, db))) / FLOOR_DB;

/** The gate's sixteen bands: the cut of each as a bar from the top, the noise reference as a mark. */
export function GateBands({ centres, profileDb, liveNoiseDb, reductionDb }: GateBandsProps) {
  const width = 380 / Math.max(1, centres.length);
  return (
    <svg
      viewBox={`0 0 380 ${H}`}
      className="w-full rounded bg-background"
      role="img"
      aria-label="bands"
    >
      {centres.map((hz, i) => {
        const cut = Math.min(1, (reductionDb[i] ?? 0) / 60);
        const noise = Math.max(profileDb[i] ?? FLOOR_DB, liveNoiseDb[i] ?? FLOOR_DB);
        return (
          <g key={hz}>
            <title>{`${Math.round(hz)} Hz`}</title>
            <rect
              x={i * width + 2}
              y={0}
              width={width - 4}
              height={cut * H}
              fill="#f59e0b"
              fillOpacity={0.7}
            />
            <line
              x1={i * width + 2}
              x2={(i + 1) * width - 2}
              y1={noiseY(noise)}
              y2={noiseY(noise)}
              stroke="#0ea5e9"
              strokeWidth={2}
            />
          </g>
        );
      })}
    </svg>
  );
}
