import { act, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { initTranslation } from "@/shared/i18n";
import { googleAccount, installShell } from "@/test/standIn";
import { resetYouTubeApiBase } from "../../api";
import { ChannelLinkSection } from "./ChannelLinkSection";

const SCOPE = ["https://www.googleapis.com/auth/youtube.readonly"];
const channel = (title: string) =>
  new Response(JSON.stringify({ items: [{ id: "UC1", snippet: { title } }] }), { status: 200 });

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));
beforeEach(() => {
  resetYouTubeApiBase();
  useAuthStore.setState({ mode: "remote", youtubeProfile: null, googleProfile: null });
});
afterEach(() => {
  vi.unstubAllGlobals();
  delete window.__vantor;
});

describe("the channel link", () => {
  it("names the sign-in's own channel when Google granted YouTube access", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => channel("Mika Sings")),
    );
    useAuthStore.setState({
      googleProfile: googleAccount({
        access_token: "g",
        email: "mika@example.com",
        granted_scopes: SCOPE,
      }),
    });
    render(<ChannelLinkSection />);
    await waitFor(() =>
      expect(screen.getByTestId("channel-name").textContent).toBe("Detection target: Mika Sings"),
    );
    expect(screen.getByText("Channel of the sign-in account (mika@example.com)")).toBeTruthy();
    expect(screen.getByTestId("channel-badge").textContent).toBe("✓ Active");
  });

  it("renews a link that no longer reads once, then shows the channel with the new token", async () => {
    const seen: string[] = [];
    vi.stubGlobal(
      "fetch",
      vi.fn(async (_url: string, init: RequestInit) => {
        const auth = (init.headers as Record<string, string>).Authorization ?? "";
        seen.push(auth);
        return auth === "Bearer fresh" ? channel("Brand Live") : new Response("", { status: 401 });
      }),
    );
    const saved: string[] = [];
    installShell({
      youtube_link_load: () => "stored-refresh",
      google_token_refresh: () =>
        googleAccount({ access_token: "fresh", refresh_token: "rotated", granted_scopes: SCOPE }),
      youtube_link_save: (a) => void saved.push(a.refreshToken as string),
    });
    useAuthStore.setState({
      youtubeProfile: googleAccount({ access_token: "stale", granted_scopes: SCOPE }),
    });
    render(<ChannelLinkSection />);
    await waitFor(() =>
      expect(screen.getByTestId("channel-name").textContent).toBe("Linked channel: Brand Live"),
    );
    expect(seen).toEqual(["Bearer stale", "Bearer fresh"]);
    expect(saved).toEqual(["rotated"]);
  });

  it("says the link is broken when renewing finds nothing stored, and asks nothing of a guest", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response("", { status: 401 })),
    );
    installShell({ youtube_link_load: () => null });
    useAuthStore.setState({
      youtubeProfile: googleAccount({ access_token: "stale", granted_scopes: SCOPE }),
    });
    const { unmount } = render(<ChannelLinkSection />);
    await waitFor(() => expect(screen.getByText("Channel link disconnected")).toBeTruthy());
    expect(screen.getByTestId("channel-relink")).toBeTruthy();
    unmount();

    await act(async () => useAuthStore.setState({ mode: "guest", youtubeProfile: null }));
    render(<ChannelLinkSection />);
    expect(screen.getByText(/Not available in guest mode/)).toBeTruthy();
  });
});
