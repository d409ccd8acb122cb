import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { initTranslation } from "@/shared/i18n";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { NotificationPanel } from "./NotificationPanel";
import { ReportThread } from "./ReportThread";
import { useNotificationStore } from "./store";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const picture = (bytes: number) =>
  new File([new Uint8Array(bytes)], "shot.png", { type: "image/png" });

async function signedIn() {
  const service = installService();
  installShell({
    ...sealedFiles().handlers,
    google_auth_start: () => ({ id_token: "google:alice", access_token: "g" }),
  });
  service.account("google:alice");
  await useAuthStore.getState().loginWithGoogle();
  return service;
}

describe("a reply to the support desk", () => {
  it("opens in its own dialog above the notices, and its closing leaves them open and reloads the threads", async () => {
    const service = await signedIn();
    service.threads.push({
      report_public_id: "0a1b2c3d-4e5f-6789",
      ticket: 12,
      title: "Meter",
      last_message_body: "We are looking",
      last_message_at: "2026-01-01T00:00:00Z",
      unread_count: 1,
    });
    useNotificationStore.getState().setPanelOpen(true);
    render(<NotificationPanel />);
    fireEvent.click(await screen.findByTestId("support-thread"));
    const thread = await screen.findByTestId("dialog-report_thread");
    expect(thread.textContent).toContain("#0a1b2c3d");
    expect(screen.getByTestId("dialog-notifications")).toBeTruthy();
    const loads = service.sent("GET", "me/report-threads").length;
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(screen.queryByTestId("dialog-report_thread")).toBeNull());
    expect(screen.getByTestId("dialog-notifications")).toBeTruthy();
    await waitFor(() => expect(service.sent("GET", "me/report-threads").length).toBe(loads + 1));
  });

  it("takes at most five pictures of at most 5 MiB, and sends them with the reply", async () => {
    const service = await signedIn();
    render(<ReportThread id="r-1" onClose={() => {}} />);
    await screen.findByText("No messages");
    const chooser = document.body.querySelector('input[type="file"]') as HTMLInputElement;
    const choose = (file: File) => fireEvent.change(chooser, { target: { files: [file] } });
    const shown = () => document.body.querySelectorAll("span.relative img");
    choose(picture(5 * 1024 * 1024 + 1));
    expect(await screen.findByText("Image is too large (max 5MB)")).toBeTruthy();
    for (let i = 1; i <= 5; i++) {
      choose(picture(10));
      // Each is read before the next is chosen, as a person choosing them one by one would.
      await waitFor(() => expect(shown()).toHaveLength(i));
    }
    await waitFor(() => expect(shown()).toHaveLength(5));
    expect((screen.getByTitle("Attach an image") as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByText("Send"));
    await waitFor(() => expect(shown()).toHaveLength(0));
    const sent = service.sent("POST", "me/reports/r-1/messages").map((r) => r.body);
    expect(sent.map((b) => [b.body, (b.attachments as unknown[]).length])).toEqual([["", 5]]);
  });
});
