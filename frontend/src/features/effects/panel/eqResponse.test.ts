import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { type Band, bandSections, RATE } from "./eqResponse";

// The table the core's equaliser test checks its band designs against: the curve drawn here must
// be the filter the core runs.
const table: { sample_rate: number; bands: { band: Band; sections: number[][] }[] } = JSON.parse(
  readFileSync(join(__dirname, "../../../../../effects/tessel-eq/tests/band_vectors.json"), "utf8"),
);

describe("the equaliser curve's band sections", () => {
  it("are drawn at the table's rate", () => {
    expect(table.sample_rate).toBe(RATE);
  });

  it.each(table.bands.map((row) => [row.band.filter_type, row.band, row.sections] as const))(
    "match the core's design of a %s band",
    (_, band, sections) => {
      const drawn = bandSections(band);
      expect(drawn).toHaveLength(sections.length);
      drawn.forEach((section, s) => {
        section.forEach((coefficient, i) => {
          expect(coefficient).toBeCloseTo(sections[s]?.[i] ?? Number.NaN, 5);
        });
      });
    },
  );
});
