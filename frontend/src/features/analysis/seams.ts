// Where the key analysis meets what other screens bring: the YouTube player window, the
// mixer's live phase and the pitch correction's key link. Until those screens connect, the
// player never opens, the singer is never performing and the key link is off.

/** One state report of the YouTube player, every 500 ms while it plays. */
export interface PlayerReport {
  state: "playing" | "paused" | "buffering" | "ended";
  currentTime?: number;
  duration?: number;
  adShowing?: boolean;
}

export interface YouTubePlayer {
  /** The 11-character video id of a URL or id text, or null. */
  extractVideoId(url: string): string | null;
  /**
   * Opens the player window on the video and starts its audio bridge; resolves once the bridge
   * runs. `onReplaced` is called when another screen opens a player in this one's place: from
   * then on `onState` is not called any more.
   */
  open(
    videoId: string,
    onState: (report: PlayerReport) => void,
    onReplaced: () => void,
  ): Promise<void>;
  /** Closes the window and stops the bridge; never rejects. */
  close(): Promise<void>;
}

/** What the result view reads and calls of the pitch correction. */
export interface PitchLink {
  inChain: boolean;
  autoKey: boolean;
  setAutoKey: (on: boolean) => void;
  applyMusicKey: (keyName: string, offset?: number) => void;
}

export interface AnalysisSeams {
  player: YouTubePlayer | null;
  /** The mixer's live phase; "singing" while the singer performs. */
  livePhase: () => string;
  /** A hook: the panel re-renders when the link changes. */
  usePitchLink: () => PitchLink;
}

const PITCH_OFF: PitchLink = {
  inChain: false,
  autoKey: false,
  setAutoKey: () => {},
  applyMusicKey: () => {},
};

const DEFAULT_SEAMS: AnalysisSeams = {
  player: null,
  livePhase: () => "standby",
  usePitchLink: () => PITCH_OFF,
};

let seams: AnalysisSeams = DEFAULT_SEAMS;

/** Called once by the layout; parts not given keep their defaults. */
export function connectAnalysis(parts: Partial<AnalysisSeams>): void {
  seams = { ...DEFAULT_SEAMS, ...parts };
}

export function analysisSeams(): AnalysisSeams {
  return seams;
}
