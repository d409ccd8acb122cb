import { describe, expect, it } from "vitest";
import { defineTexts } from "./texts";

const tree = (title: string) => ({ app: { panel: { title } } });
const others = {
  en: tree("Title"),
  "zh-TW": tree("標題"),
  ko: tree("제목"),
  id: tree("Judul"),
  es: tree("Título"),
  fr: tree("Titre"),
};

describe("a screen's text set", () => {
  it("keeps each language's tree as written", () => {
    const set = defineTexts({ ja: tree("題名"), ...others, de: tree("Titel") });
    expect(set.ja).toEqual({ app: { panel: { title: "題名" } } });
    expect(set.de).toEqual({ app: { panel: { title: "Titel" } } });
  });

  // The type checker holds every language to the Japanese keys; these sets must not compile.
  it("refuses a missing key, a stray key and a missing language", () => {
    const refused = [
      defineTexts({
        ja: tree("題名"),
        ...others,
        // @ts-expect-error the German tree lacks "title"
        de: { app: { panel: {} } },
      }),
      defineTexts({
        ja: tree("題名"),
        ...others,
        // @ts-expect-error the German tree has a key Japanese does not
        de: { app: { panel: { title: "Titel", subtitle: "Untertitel" } } },
      }),
      // @ts-expect-error German is missing
      defineTexts({ ja: tree("題名"), ...others }),
    ];
    expect(refused).toHaveLength(3);
  });
});
