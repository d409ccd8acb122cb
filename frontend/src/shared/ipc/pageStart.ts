import { pageStart } from "./commands";
import { isInShell } from "./invoke";

/**
 * The steps of a page's start that set the core up: "session", the snapshot's restore (faders,
 * sends, chains, the effects' kept values), and "engine", the audio start-up once a user is there.
 */
export type StartStep = "session" | "engine";

const answers = new Map<StartStep, Promise<boolean>>();

/**
 * Whether an earlier page of this run already took `step`: this page was reloaded, or came back
 * after its web process ended. Such a page reads what the core runs (engine, players, mix, set
 * list) and sends none of its stored choices over it, so the sound goes on untouched. Asked once
 * a page and step; outside the shell, or when the core does not answer, the page takes the step.
 */
export function joinsRunningCore(step: StartStep): Promise<boolean> {
  let answer = answers.get(step);
  if (answer === undefined) {
    answer = isInShell()
      ? pageStart(step).catch((error: unknown) => {
          console.warn(`[App] page_start ${step} failed; taking the step:`, error);
          return false;
        })
      : Promise.resolve(false);
    answers.set(step, answer);
  }
  return answer;
}

/** Forgets the answers, as a new page would (tests). */
export function forgetPageStart(): void {
  answers.clear();
}
