import { useState } from "react";
import { useAudioStore } from "@/features/audio/store";
import { useTranslation } from "@/shared/i18n";
import { Button, CloseButton, LAYER } from "@/shared/ui";

/** A plug-in's file name without its extension: "/usr/lib/vst3/Verb.vst3" is "Verb". */
const pluginName = (path: string) => (path.split("/").pop() ?? path).replace(/\.[^.]*$/, "");

/**
 * The saved plug-ins left out at start, because they did not answer or because the program last
 * died inside one: each named and kept in the saved chain. One that did not answer is let go here
 * at the user's word; one the program died inside keeps a place in its chain, bypassed, where it
 * is removed or switched on again. Stays until closed.
 */
export function SkippedPluginsNotice() {
  const plugins = useAudioStore((s) => s.skippedPlugins);
  const forget = useAudioStore((s) => s.forgetSkippedPlugin);
  const [closed, setClosed] = useState(false);
  const { t } = useTranslation("app");
  const { t: common } = useTranslation("common");
  if (closed || plugins.length === 0) return null;
  const unanswered = plugins.some((plugin) => plugin.reason === "noAnswer");
  return (
    <div
      role="status"
      data-testid="skipped-plugins"
      className="fixed bottom-14 left-4 flex max-w-sm items-start gap-3 rounded-xl border border-amber-200 bg-amber-50 px-4 py-3 text-sm text-amber-800 shadow-lg"
      // Below the dialogs, whose buttons it would cover.
      style={{ zIndex: LAYER.dialog - 1 }}
    >
      <div className="min-w-0 flex-1">
        <p className="font-bold">
          {t(unanswered ? "skippedPlugins.title" : "skippedPlugins.endedTitle")}
        </p>
        {unanswered && <p className="mt-1 text-xs">{t("skippedPlugins.body")}</p>}
        <ul className="mt-2 space-y-2">
          {plugins.map((plugin, index) => (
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
