import { beforeEach, describe, expect, it } from "vitest";
import { setOnlineSettings } from "@/shared/service";
import { installShell } from "@/test/standIn";
import { isWebAddress, openWebAddress, xLinkOf, youTubeLinkOf } from "./links";

describe("profile links", () => {
  beforeEach(() => setOnlineSettings({ xSiteUrl: "https://x.com" }));

  it.each([
    ["@rin_sings", "rin_sings", "https://x.com/rin_sings"],
    ["https://x.com/rin_sings/status/1", "rin_sings", "https://x.com/rin_sings/status/1"],
    ["x.com/rin", "rin", "https://x.com/rin"],
  ])("reads the X name of %s", (input, name, url) => {
    expect(xLinkOf(input)).toEqual({ name, url });
  });

  it.each([
    ["https://youtube.com/@rin", "@rin"],
    ["youtube.com/channel/UC123", "UC123"],
    ["https://youtube.com/watch?v=1", "YouTube"],
  ])("reads the YouTube name of %s", (input, name) => {
    expect(youTubeLinkOf(input)?.name).toBe(name);
  });

  it("opens only web addresses, and only through the system browser", async () => {
    const shell = installShell({ open_external_url: () => null });
    for (const url of [
      "javascript:alert(1)",
      "file:///etc/passwd",
      "vantor://app/",
      "https://x.com/a",
    ])
      openWebAddress(url);
    await Promise.resolve();
    expect(shell.named("open_external_url").map((c) => c.args.url)).toEqual(["https://x.com/a"]);
    expect(isWebAddress("http://127.0.0.1:8080/u/a")).toBe(true);
  });
});
