import { describe, expect, it } from "vitest";
import { previewSetlist } from "./preview";
import { decodeSetlistFile, encodeSetlistFile, withSetlistExtension } from "./setlistFile";

describe("exported set-list files", () => {
  const list = previewSetlist();
  const content = encodeSetlistFile(list);

  it("round-trips as one Base64 line of the compact JSON's length", () => {
    const bytes = new TextEncoder().encode(JSON.stringify(list)).length;
    expect(content).toHaveLength(4 * Math.ceil(bytes / 3));
    expect(content).toMatch(/^[A-Za-z0-9+/]+=*$/);
    expect(decodeSetlistFile(`${content}\r\n`)).toEqual(list);
  });

  it("refuses text that is not Base64 or not JSON", () => {
    expect(() => decodeSetlistFile(`\uFEFF${content}`)).toThrow();
    expect(() => decodeSetlistFile(`${content}*`)).toThrow();
    expect(() => decodeSetlistFile(content.slice(0, content.length / 2))).toThrow();
  });

  it("reads files the core writes", () => {
    // Written by the core's encoder with the default key: {"a":"歌"}
    expect(decodeSetlistFile(btoa(String.fromCharCode(...xor('{"a":"歌"}'))))).toEqual({ a: "歌" });
  });

  it.each([
    ["/home/s/Show", "/home/s/Show.vmsl"],
    ["/home/s/Show.VMSL", "/home/s/Show.vmsl"],
    ["/home/s/Show.vmsl", "/home/s/Show.vmsl"],
    ["/home/s.v/Show", "/home/s.v/Show.vmsl"],
    ["/home/s/.vmsl", "/home/s/.vmsl.vmsl"],
  ])("saves %s as %s", (chosen, written) => {
    expect(withSetlistExtension(chosen)).toBe(written);
  });
});

function xor(text: string): number[] {
  const key = new TextEncoder().encode("VtrSetlist7Qm2xK");
  return [...new TextEncoder().encode(text)].map((b, i) => b ^ (key[i % 16] ?? 0));
}
