import { cleanup, render } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation, type LanguageId } from "@/shared/i18n";
import { EFFECT_DEFAULTS } from "@/shared/ipc/defaults";
import { EffectPanels } from "./EffectPanels";
import {
  useEnhancerStore,
  usePitchTuneStore,
  useQuinceGateStore,
  useVCompStore,
  useVelourVerbStore,
} from "./store/effects";
import { useOpenPanels } from "./store/openPanels";

// English captions that panels once showed in every language. A product or effect name
// (QuinceGate, PITCH VESKAR, TONALIS) and the reverb's algorithm names are no captions.
const ENGLISH = [
  "Dialogue",
  "Music",
  "Surgical",
  "Gentle",
  "Threshold",
  "Reduction",
  "Input",
  "Output",
  "Bypass ON",
  "KEY",
  "SCALE",
  "Chromatic",
  "Custom",
  "HOLD",
  "FAST",
  "SLOW",
  "Mix / Pre",
  "Geometry",
  "Tone Shaping",
  "Engine Ready",
  "OUT",
  "GAIN REDUCTION",
  "LEVELER",
];

const GATE = {
  ...EFFECT_DEFAULTS.quince_gate,
  bypass: true,
  noise_mode: "manual",
  optimize_mode: "dialogue",
  sensitivity: 70,
  master_threshold_db: 0,
  reduction_db: 18,
  attack_ms: 5,
  release_ms: 100,
  band_centers: [100, 1000],
  profile_db: [-80, -80],
  live_noise_db: [-80, -80],
  band_gr_db: [0, 0],
};
const PITCH = {
  ...EFFECT_DEFAULTS.pitch_tune,
  key: 0,
  scale: 255,
  scale_mask: 4095,
  retune_ms: 0,
  humanize: 0,
  voiced: false,
};
const REVERB = {
  ...EFFECT_DEFAULTS.velour_verb,
  mode: "ConcertHall",
  color: "Now",
  mix: 0.3,
  pre_delay_ms: 10,
  size: 0.5,
};

/** The open panels' text nodes in reading order, then their tooltips. */
function shownWords(): { texts: string[]; titles: string[] } {
  render(<EffectPanels />);
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const texts: string[] = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    texts.push((node.textContent ?? "").trim());
  const titles = [...document.body.querySelectorAll("[title]")].map(
    (element) => element.getAttribute("title") ?? "",
  );
  return { texts: texts.filter(Boolean), titles };
}

const hasWord = (text: string, word: string) =>
  new RegExp(`(^|[^\\p{L}])${word.replace(/[/]/g, "\\/")}($|[^\\p{L}])`, "u").test(text);

beforeAll(() => {
  initTranslation(TEXT_TABLES);
  useQuinceGateStore.setState({ state: GATE, inChain: true });
  usePitchTuneStore.setState({ state: PITCH, inChain: true });
  useVelourVerbStore.setState({ state: REVERB, inChain: true });
  useVCompStore.setState({ state: { ...EFFECT_DEFAULTS.vcomp }, inChain: true });
  useEnhancerStore.setState({ state: { ...EFFECT_DEFAULTS.enhancer }, inChain: true });
  useOpenPanels.setState({
    open: { quince_gate: true, pitch_tune: true, velour_verb: true, vcomp: true, enhancer: true },
  });
});
afterEach(cleanup);
afterAll(() => changeLanguage("en"));

describe("the gate, pitch, reverb, compressor and enhancer panels", () => {
  it.each(["de", "ja", "ko"] as LanguageId[])("show no English caption in %s", (language) => {
    changeLanguage(language);
    const { texts, titles } = shownWords();
    expect(texts.length).toBeGreaterThan(40);
    const english = [...texts, ...titles].filter((text) =>
      ENGLISH.some((word) => hasWord(text, word)),
    );
    expect(english).toEqual([]);
  });

  it("print no caption twice in a row in English", () => {
    changeLanguage("en");
    const { texts } = shownWords();
    expect(texts).toContain("Bypassed");
    expect(texts).toContain("Custom");
    const doubled = texts.filter((text, i) => text.length > 2 && texts[i + 1]?.startsWith(text));
    expect(doubled).toEqual([]);
  });
});
