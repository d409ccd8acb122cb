import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { readText, writeText } from "@/shared/storage/local";
import { YT_ON_TOP_KEY } from "../player";

/** Stands for the bold markers of the description, which is then cut at them. */
const MARK = "\u0001";

/** Whether the next YouTube player window opens on top; an open one keeps its state. */
export function YouTubePinSetting() {
  const { t } = useTranslation("settings");
  const [on, setOn] = useState(() => readText(YT_ON_TOP_KEY) !== "false");
  const [before, bold, after] = t("ytPin.desc", { boldStart: MARK, boldEnd: MARK }).split(MARK);
  return (
    <section className="rounded-xl border border-slate-200 bg-white p-4">
      <label className="flex items-start gap-2 text-sm text-slate-800">
        <input
          type="checkbox"
          className="mt-1"
          checked={on}
          data-testid="yt-pin"
          onChange={(e) => {
            setOn(e.target.checked);
            writeText(YT_ON_TOP_KEY, String(e.target.checked));
          }}
        />
        <span className="flex flex-col gap-1">
          <span className="font-semibold">{t("ytPin.title")}</span>
          <span className="text-xs whitespace-pre-line text-slate-500">
            {before}
            {bold && <strong className="font-semibold text-slate-700">{bold}</strong>}
            {after}
          </span>
        </span>
      </label>
    </section>
  );
}
