import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { songs, useSongStore } from "@/features/songs/store";
import { initTranslation } from "@/shared/i18n";
import { setOnlineSettings } from "@/shared/service";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { avatarProblem, PublicPageCard, RestoreBlock } from "./MyPageBlocks";
import { connectSongLibrary } from "./songLibrary";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the My page's blocks", () => {
  it.each([
    ["image/png", 10, null],
    ["image/jpg", 10, null],
    ["image/webp", 4 * 1024 * 1024, null],
    ["image/webp", 4 * 1024 * 1024 + 1, "avatarErrorSize"],
    ["image/gif", 10, "avatarErrorType"],
    ["", 10, "avatarErrorType"],
  ])("judges a %j picture of %d bytes: %s", (type, size, problem) => {
    expect(avatarProblem(new Blob([new Uint8Array(size)], { type }))).toBe(problem);
  });

  it("sends one switch at a time, and puts it back when the service refuses", async () => {
    const service = installService();
    installShell({
      ...sealedFiles().handlers,
      google_auth_start: () => ({ id_token: "google:alice", access_token: "g" }),
    });
    service.account("google:alice", { public_list_enabled: true, song_requests_enabled: false });
    await useAuthStore.getState().loginWithGoogle();
    setOnlineSettings({ webServiceUrl: "https://svc.test", publicSiteUrl: "https://songs.test" });
    render(<PublicPageCard handle="alice" />);
    const requests = screen.getByTestId("public-song_requests_enabled") as HTMLInputElement;
    await waitFor(() => expect(requests.disabled).toBe(false));
    expect(screen.getByTestId("public-address").textContent).toBe("https://songs.test/u/alice");

    fireEvent.click(requests);
    await waitFor(() => expect(requests.disabled).toBe(false));
    expect(requests.checked).toBe(true);
    expect(service.requests.at(-1)).toMatchObject({
      method: "PATCH",
      path: "me",
      body: { song_requests_enabled: true },
    });

    service.fail.set("me", 500);
    fireEvent.click(requests);
    await waitFor(() => expect(requests.disabled).toBe(false));
    expect(requests.checked).toBe(true);
  });

  it("reports the songs read back, or why the restore failed", async () => {
    let failing = true;
    useSongStore.setState({
      refreshSongs: async () =>
        useSongStore.setState(
          failing ? { error: "offline" } : { error: null, songs: [{}, {}, {}] as never },
        ),
      refreshStats: async () => {},
    });
    connectSongLibrary({
      viewFriendSongs: songs.viewFriendSongs,
      restore: songs.restoreFromService,
    });
    render(<RestoreBlock />);
    await act(async () => fireEvent.click(screen.getByTestId("restore-songs")));
    expect(screen.getByTestId("restore-outcome").textContent).toBe("Restore failed: offline");
    failing = false;
    await act(async () => fireEvent.click(screen.getByTestId("restore-songs")));
    expect(screen.getByTestId("restore-outcome").textContent).toBe(
      "Loaded 3 songs from the server.",
    );
  });
});
