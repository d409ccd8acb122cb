import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import {
  composeImportMemo,
  decodeCsvBytes,
  genreFromText,
  parseCsv,
  payloadFromRow,
  readBrevanoRows,
} from "./csv";

beforeAll(() => initTranslation(TEXT_TABLES, ["ja"]));

const HEADER = "曲名,フリガナ,アーティスト,ジャンル,タグ1,タグ2,歌った回数,熟練度,備考,メモ";

describe("reading the export", () => {
  it("reads UTF-8 with a byte-order mark and CR LF as it reads plain text", () => {
    const plain = `${HEADER}\nA,,X,アニメ,t,,12回,3,R,M\n`;
    const marked = new TextEncoder().encode(`\ufeff${plain.replaceAll("\n", "\r\n")}`);
    expect(readBrevanoRows(decodeCsvBytes(marked))).toEqual(readBrevanoRows(plain));
  });

  it("falls back to Shift_JIS when the bytes are not UTF-8", () => {
    // "曲名,アーティスト,タグ1 / 夜に駆ける,ＹＯＡＳＯＢＩ,ボカロ" as Shift_JIS.
    const bytes = new Uint8Array([
      139, 200, 150, 188, 44, 131, 65, 129, 91, 131, 101, 131, 66, 131, 88, 131, 103, 44, 131, 94,
      131, 79, 49, 13, 10, 150, 233, 130, 201, 139, 236, 130, 175, 130, 233, 44, 130, 120, 130, 110,
      130, 96, 130, 114, 130, 110, 130, 97, 130, 104, 44, 131, 123, 131, 74, 131, 141, 13, 10,
    ]);
    const [row] = readBrevanoRows(decodeCsvBytes(bytes)).rows;
    expect(row).toMatchObject({ title: "夜に駆ける", artist: "ＹＯＡＳＯＢＩ", tags: ["ボカロ"] });
  });

  it("keeps commas, line breaks and doubled quotes inside a quoted field", () => {
    expect(parseCsv('a,"x, ""y""\nz",b\r\nc')).toEqual([["a", 'x, "y"\nz', "b"], ["c"]]);
    expect(parseCsv('say "hi",ok')).toEqual([['say "hi"', "ok"]]);
  });

  it("finds a spaced header, drops blank rows and numbers rows without them", () => {
    const read = readBrevanoRows("曲 名,アーティスト\nA,X\n\n,Y\nB,Z");
    expect(read.headerOk).toBe(true);
    expect(read.rows.map((r) => [r.line, r.title])).toEqual([
      [2, "A"],
      [4, "B"],
    ]);
    expect(read.errors).toEqual(["3行目: 曲名が空のためスキップ"]);
  });

  it("refuses a file without a title column or without rows", () => {
    expect(readBrevanoRows("タイトル,アーティスト\nA,X").headerOk).toBe(false);
    expect(readBrevanoRows("曲名,アーティスト\n").headerOk).toBe(false);
  });
});

describe("turning a row into a song", () => {
  it.each([
    ["アニメ", "anisong"],
    ["J-POP / アニソン", "jpop"],
    ["ボーカロイド", "vocaloid"],
    ["English", "western"],
    ["", "other"],
    ["ジャズ", "other"],
  ])("reads the genre %s as %s", (text, genre) => expect(genreFromText(text)).toBe(genre));

  const [row] = readBrevanoRows(`${HEADER}\nA,えー,X,,a,b,12,3,R,M`).rows;
  if (!row) throw new Error("fixture row missing");

  it("joins remarks, memo and times sung, and adds the proficiency tag once", () => {
    expect(composeImportMemo(row)).toBe("R / M / Brevanoで12回歌唱");
    expect(payloadFromRow(row).tags).toEqual(["a", "b", "熟練度3"]);
    expect(payloadFromRow({ ...row, proficiency: 6 }).tags).toEqual(["a", "b"]);
    expect(payloadFromRow({ ...row, tags: ["熟練度3"] }).tags).toEqual(["熟練度3"]);
  });

  it("cuts a long memo without leaving half of a surrogate pair", () => {
    const memo = composeImportMemo({
      ...row,
      note: `${"x".repeat(199)}🎤`,
      memo: "",
      singCount: 0,
    });
    expect(memo).toBe("x".repeat(199));
  });
});
