/** Where the show is: at rest, a song starting or ending, or a song being sung. */
export type LivePhase = "standby" | "transition" | "singing";
