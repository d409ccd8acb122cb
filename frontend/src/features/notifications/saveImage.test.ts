import { describe, expect, it } from "vitest";
import { saveImage, saveName } from "./saveImage";

describe("saving a support picture", () => {
  it.each([
    ["shot.png", "image/png", "shot.png"],
    ["../../.config/autostart/evil.desktop", "image/png", "evil.desktop.png"],
    ["C:\\Users\\x\\photo.JPG", "image/jpeg", "photo.JPG"],
    ["scan", "image/webp", "scan.webp"],
    ["logo", "image/svg+xml", "logo.png"],
    [".hidden", "image/gif", "hidden.gif"],
  ])("offers %s (%s) as %s", (filename, mime, offered) => {
    expect(saveName({ filename, mime, base64: "" })).toBe(offered);
  });

  it("refuses what is not an image before asking where", async () => {
    await expect(
      saveImage(
        { filename: "page.html", mime: "text/html", base64: "PGI+" },
        { title: "Save", filterName: "Images" },
      ),
    ).rejects.toThrow("not an image");
  });
});
