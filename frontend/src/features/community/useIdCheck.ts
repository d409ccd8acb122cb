import { useEffect, useState } from "react";
import { auth } from "@/features/auth/store";
import { community, type IdProblem, idProblem } from "./store";

const CHECK_DELAY_MS = 400;

/** "local": free among the profiles this computer knows, where no web service keeps ids. */
export type Verdict = "undecided" | "available" | "local" | "taken";

/** Too short shows at once; from 3 characters the id is checked 400 ms after the last change. */
export function useIdCheck(id: string) {
  const [verdict, setVerdict] = useState<Verdict>("undecided");
  const [problem, setProblem] = useState<IdProblem>(null);
  const [checking, setChecking] = useState(false);
  useEffect(() => {
    setVerdict("undecided");
    // A check of the previous id may still be out; its answer is dropped, and so is its spinner.
    setChecking(false);
    setProblem(id.length > 0 && id.length < 3 ? "tooShort" : null);
    if (id.length < 3) return;
    let live = true;
    const timer = setTimeout(async () => {
      const early = idProblem(id);
      if (early) {
        setProblem(early);
        return;
      }
      setChecking(true);
      const free = await community.checkIdAvailable(id);
      if (!live) return;
      setChecking(false);
      if (free === null) return;
      // Only the web service can say that an id is free for everyone.
      const local = auth.mode() !== "remote";
      setVerdict(free ? (local ? "local" : "available") : "taken");
    }, CHECK_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [id]);
  return { verdict, problem, checking };
}
