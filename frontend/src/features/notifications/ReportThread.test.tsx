import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { initTranslation } from "@/shared/i18n";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { ReportThread } from "./ReportThread";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const picture = (bytes: number) =>
  new File([new Uint8Array(bytes)], "shot.png", { type: "image/png" });

describe("a reply to the support desk", () => {
  it("takes at most five pictures of at most 5 MiB, and sends them with the reply", async () => {
    const service = installService();
    installShell({
      ...sealedFiles().handlers,
      google_auth_start: () => ({ id_token: "google:alice", access_token: "g" }),
    });
    service.account("google:alice");
    await useAuthStore.getState().loginWithGoogle();
    const { container } = render(<ReportThread id="r-1" onBack={() => {}} />);
    await screen.findByText("No messages");
    const chooser = container.querySelector('input[type="file"]') as HTMLInputElement;
    const choose = async (file: File) => {
      fireEvent.change(chooser, { target: { files: [file] } });
      await new Promise((r) => setTimeout(r, 20));
    };
    await choose(picture(5 * 1024 * 1024 + 1));
    expect(screen.getByText("Image is too large (max 5MB)")).toBeTruthy();
    for (let i = 0; i < 5; i++) await choose(picture(10));
    await waitFor(() => expect(container.querySelectorAll("span.relative img")).toHaveLength(5));
    expect((screen.getByTitle("Attach an image") as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByText("Send"));
    await waitFor(() => expect(container.querySelectorAll("span.relative img")).toHaveLength(0));
    const sent = service.sent("POST", "me/reports/r-1/messages").map((r) => r.body);
    expect(sent.map((b) => [b.body, (b.attachments as unknown[]).length])).toEqual([["", 5]]);
  });
});
