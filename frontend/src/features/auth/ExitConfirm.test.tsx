import { render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { ExitConfirm } from "./ExitConfirm";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the guest's exit question", () => {
  it.each([
    [false, "exit-kept", "kept on this computer"],
    [true, "exit-unsaved", "If you quit now, they are lost"],
  ])("with the last save failed %s, says %s", (unsaved, shown, text) => {
    render(
      <ExitConfirm chainsLost={false} unsaved={unsaved} onConfirm={() => {}} onCancel={() => {}} />,
    );
    expect(screen.getByTestId(shown).textContent).toContain(text);
    expect(screen.queryByTestId(unsaved ? "exit-kept" : "exit-unsaved")).toBeNull();
  });
});
