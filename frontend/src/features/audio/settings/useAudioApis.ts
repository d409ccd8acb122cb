import { useEffect, useState } from "react";
import { isInShell, listAudioApis } from "@/shared/ipc/commands";
import type { AudioApiInfo } from "../records";

/** What serves each API on Linux, for a page that cannot ask the core. */
const PREVIEW: AudioApiInfo[] = [
  {
    api: "wasapi_shared",
    label: "WASAPI Shared",
    served_by: "PulseAudio / PipeWire",
    available: true,
  },
  { api: "wasapi_exclusive", label: "WASAPI Exclusive", served_by: "ALSA", available: true },
  { api: "asio", label: "ASIO", served_by: "JACK", available: true },
];

/** The three APIs and what serves them here, asked once per mount. */
export function useAudioApis(): AudioApiInfo[] {
  const [apis, setApis] = useState(PREVIEW);
  useEffect(() => {
    if (!isInShell()) return;
    let live = true;
    listAudioApis()
      .then((list) => live && Array.isArray(list) && setApis(list))
      .catch(() => {});
    return () => {
      live = false;
    };
  }, []);
  return apis;
}
