import { useState } from "react";
import { useAudioStore } from "@/features/audio/store";
import { useTranslation } from "@/shared/i18n";
import { Button, CloseButton } from "@/shared/ui";

/** A plug-in's file name without its extension: "/usr/lib/vst3/Verb.vst3" is "Verb". */
const pluginName = (path: string) => (path.split("/").pop() ?? path).replace(/\.[^.]*$/, "");

/**
 * The saved plug-ins left out at start, because they did not answer or because the program last
 * died inside one: each named and kept in the saved chain. One that did not answer is let go here
 * at the user's word; one the program died inside keeps a place in its chain, bypassed, where it
 * is removed or switched on again. Stays until closed, placed by the layout with the other
 * notices that stay.
 */
export function SkippedPluginsNotice() {
  const plugins = useAudioStore((s) => s.skippedPlugins);
  const forget = useAudioStore((s) => s.forgetSkippedPlugin);
  const [closed, setClosed] = useState(false);
  const { t } = useTranslation("app");
  const { t: common } = useTranslation("common");
  if (closed || plugins.length === 0) return null;
  const unanswered = plugins.some((plugin) => plugin.reason === "noAnswer");
  // One the program ended inside is named once, however many chains hold its place.
  const named = plugins
    .map((plugin, index) => ({ plugin, index }))
    .filter(
      ({ plugin, index }) =>
        plugin.reason !== "endedLastRun" ||
        plugins.findIndex((o) => o.reason === plugin.reason && o.path === plugin.path) === index,
    );
  return (
    <div
      role="status"
      data-testid="skipped-plugins"
      className="flex items-start gap-3 rounded-xl border border-amber-200 bg-amber-50 px-4 py-2 text-sm text-amber-800 short:py-1"
    >
      <div className="min-w-0 flex-1">
        <p className="font-bold">
          {t(unanswered ? "skippedPlugins.title" : "skippedPlugins.endedTitle")}
        </p>
        {unanswered && <p className="mt-1 text-xs">{t("skippedPlugins.body")}</p>}
        <ul className="mt-1 space-y-1">
          {named.map(({ plugin, index }) => (
            <li key={`${plugin.side} ${plugin.path}`} className="flex items-center gap-2">
              <span
                className={`min-w-0 flex-1 ${plugin.reason === "endedLastRun" ? "" : "truncate"}`}
                title={plugin.path}
              >
                {plugin.reason === "endedLastRun"
                  ? t("skippedPlugins.endedLastRun", { name: pluginName(plugin.path) })
                  : `${pluginName(plugin.path)} (${t(`skippedPlugins.side.${plugin.side}`)})`}
              </span>
              {/* One the program ended inside keeps its place in its chain, where it is removed. */}
              {plugin.reason !== "endedLastRun" && (
                <Button tone="plain" onClick={() => forget(index)} testId="forget-skipped-plugin">
                  {t("skippedPlugins.forget")}
                </Button>
              )}
            </li>
          ))}
        </ul>
      </div>
      <CloseButton
        label={common("close")}
        onClick={() => setClosed(true)}
        tone="onColour"
        className="shrink-0"
      />
    </div>
  );
}
