import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { initTranslation } from "@/shared/i18n";
import { ErrorBoundary, PanelBoundary } from "./ErrorBoundary";
import { TEXT_TABLES } from "./textTables";

function Broken(): never {
  throw new Error("poll store missing");
}

const flaky = { broken: true };
function Flaky() {
  if (flaky.broken) throw new Error("odd record");
  return <p>songs back</p>;
}

describe("ErrorBoundary", () => {
  it("replaces a screen that fails to render with a translated notice and the error", () => {
    initTranslation(TEXT_TABLES, ["en-US"]);
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <ErrorBoundary>
        <Broken />
      </ErrorBoundary>,
    );
    const notice = screen.getByTestId("error-boundary");
    expect(notice.textContent).toContain("Something went wrong");
    expect(notice.textContent).toContain("poll store missing");
    expect(screen.getByRole("button").textContent).toBe("Reload");
  });

  it("keeps a failing panel to itself, and tries it again on request", () => {
    initTranslation(TEXT_TABLES, ["en-US"]);
    vi.spyOn(console, "error").mockImplementation(() => {});
    flaky.broken = true;
    render(
      <ErrorBoundary>
        <PanelBoundary name="songs">
          <Flaky />
        </PanelBoundary>
        <PanelBoundary name="setlist">
          <p>set list works</p>
        </PanelBoundary>
      </ErrorBoundary>,
    );
    expect(screen.queryByTestId("error-boundary")).toBeNull();
    expect(screen.getByTestId("panel-error-songs").textContent).toContain("odd record");
    expect(screen.getByText("set list works")).toBeTruthy();
    flaky.broken = false;
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.getByText("songs back")).toBeTruthy();
  });
});
