import { shellCall } from "./call";

/** The program's version as the shell reports it, such as "0.7.11". */
export function appVersion(): Promise<string> {
  return shellCall<string>("app", "version");
}
