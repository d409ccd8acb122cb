import { beforeEach, describe, expect, it } from "vitest";
import { replaceVantorStudioApi, VantorStudioApi } from "@/shared/service";
import { attachProblem, isImageType, MAX_BYTES, safeFileName } from "./attachments";
import { type ReportContent, useReportStore } from "./store";

const sentKeys: string[] = [];
let answers: (() => Response)[] = [];

beforeEach(() => {
  sentKeys.length = 0;
  answers = [];
  replaceVantorStudioApi(
    new VantorStudioApi({
      baseUrl: "https://svc.test",
      fetch: (async (_url: string, init: RequestInit) => {
        sentKeys.push(JSON.parse(String(init.body)).idempotency_key);
        const next = answers.shift();
        if (!next) throw new DOMException("The request timed out", "TimeoutError");
        return next();
      }) as typeof fetch,
    }),
  );
});

const report: ReportContent = { kind: "bug", body: "it broke", attachments: [] };
const ok = () => new Response(JSON.stringify({ message: "受付番号 #1000" }), { status: 200 });

describe("sending a report", () => {
  it("resends under the same key after a time-out, and takes a new one for new content", async () => {
    const submit = useReportStore.getState().submit;
    await expect(submit(report)).rejects.toMatchObject({ name: "TimeoutError" });
    answers.push(ok);
    expect(await submit(report)).toBe("受付番号 #1000");
    expect(sentKeys[0]).toBe(sentKeys[1]);
    answers.push(ok);
    await submit(report);
    expect(sentKeys[2]).not.toBe(sentKeys[1]);
    await expect(submit({ ...report, body: "it broke again" })).rejects.toBeTruthy();
    await expect(submit(report)).rejects.toBeTruthy();
    expect(new Set(sentKeys.slice(3)).size).toBe(2);
  });
});

describe("attachments", () => {
  it("refuses a sixth image, one byte too many, and what is no image", () => {
    const png = (size: number) => new Blob([new Uint8Array(size)], { type: "image/png" });
    expect(attachProblem(png(1), 0)).toBeNull();
    expect(attachProblem(png(MAX_BYTES), 4)).toBeNull();
    expect(attachProblem(png(1), 5)).toBe("maxAttachments");
    expect(attachProblem(png(MAX_BYTES + 1), 0)).toBe("attachmentTooLarge");
    expect(attachProblem(new Blob(["<p>"], { type: "text/html" }), 0)).toBe("notAnImage");
  });

  it("draws only image types and saves only under a plain base name", () => {
    expect([
      isImageType("image/png"),
      isImageType("text/html"),
      isImageType("image/png;x"),
    ]).toEqual([true, false, false]);
    expect(safeFileName("../../.ssh/authorized_keys")).toBe("authorized_keys");
    expect(safeFileName("C:\\Users\\a\\shot.png")).toBe("shot.png");
    expect(safeFileName("..")).toBe("image");
  });
});
