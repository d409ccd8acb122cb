import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { describeAudioError } from "./describeAudioError";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

describe("the status bar's engine error", () => {
  it.each([
    ["Device DISCONNECTED while running", "The audio device was disconnected"],
    ["device is being used by another process", "in use by another app"],
    ["exclusive mode: unsupported format", "in use by another app"],
    ["invalid sample rate 12345", "is not supported"],
    ["ASIO driver failed to start", "ASIO error: ASIO driver failed to start"],
    ["the pipeline broke", "Audio error: the pipeline broke"],
    [
      "No PulseAudio or PipeWire sound server answers: Connection refused",
      "No sound server (PulseAudio or PipeWire) answers",
    ],
  ])("%s", (message, shown) => {
    expect(describeAudioError(i18next.t, message)).toContain(shown);
  });
});
