import { render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { initTranslation } from "@/shared/i18n";
import { ErrorBoundary } from "./ErrorBoundary";
import { TEXT_TABLES } from "./textTables";

function Broken(): never {
  throw new Error("poll store missing");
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
});
