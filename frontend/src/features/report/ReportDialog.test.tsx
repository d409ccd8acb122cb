import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { ReportDialog } from "./ReportDialog";
import { useReportStore } from "./store";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("a report without a web service", () => {
  it("says so before the first question and offers the finished report for copying", async () => {
    const writeText = vi.fn(async (_text: string) => {});
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    render(<ReportDialog />);
    await act(async () => useReportStore.getState().setOpen(true));
    expect(screen.getByTestId("report-offline").textContent).toMatch(/cannot be sent/);
    expect(screen.getByTestId("report-choice-other")).toBeTruthy();

    fireEvent.click(screen.getByTestId("report-choice-other"));
    fireEvent.change(screen.getByTestId("report-text"), {
      target: { value: "The tuner jumps an octave" },
    });
    fireEvent.click(screen.getByTestId("report-text-send"));
    fireEvent.click(screen.getByTestId("report-next"));
    expect(screen.queryByTestId("report-submit")).toBeNull();
    expect(screen.getByText(/Copy it and send it/)).toBeTruthy();
    await act(async () => fireEvent.click(screen.getByTestId("report-copy")));
    // The copy carries what a send would: the kind, the answers, the program's and system's facts.
    const copied = writeText.mock.calls[0]?.[0] ?? "";
    expect(copied).toMatch(/^\[other\]\n/);
    expect(copied).toContain("The tuner jumps an octave");
    for (const fact of ["app_version", "os", "audio_api", "is_running", "locale", "timezone"])
      expect(copied).toMatch(new RegExp(`^${fact}: `, "m"));
    expect(screen.getByTestId("report-copy").textContent).toContain("Copied");
  });
});

describe("the report's pictures", () => {
  it("can be removed while they are added, and are only shown once the report is confirmed", async () => {
    render(<ReportDialog />);
    await act(async () => useReportStore.getState().setOpen(true));
    fireEvent.click(screen.getByTestId("report-choice-other"));
    fireEvent.change(screen.getByTestId("report-text"), { target: { value: "No sound" } });
    fireEvent.click(screen.getByTestId("report-text-send"));
    const chooser = document.querySelector<HTMLInputElement>('input[type="file"]');
    const picture = (name: string) =>
      new File([new Uint8Array([1, 2, 3])], name, { type: "image/png" });
    for (const name of ["a.png", "b.png"]) {
      if (chooser) fireEvent.change(chooser, { target: { files: [picture(name)] } });
      await screen.findByAltText(name); // read before the next one is chosen
    }
    expect(screen.getAllByTestId("report-thumbnail").map((img) => img.getAttribute("alt"))).toEqual(
      ["a.png", "b.png"],
    );
    fireEvent.click(screen.getAllByRole("button", { name: "Remove" })[0] as HTMLElement);
    expect(screen.getAllByTestId("report-thumbnail").map((img) => img.getAttribute("alt"))).toEqual(
      ["b.png"],
    );

    fireEvent.click(screen.getByTestId("report-next"));
    expect(screen.getAllByTestId("report-thumbnail")).toHaveLength(1);
    expect(screen.queryByRole("button", { name: "Remove" })).toBeNull();
    expect(screen.getByText("Attached 1 screenshot(s)")).toBeTruthy();
  });
});
