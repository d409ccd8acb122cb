import type { DragEvent, MouseEvent } from "react";
import { useTranslation } from "@/shared/i18n";
import type { SetlistEntry } from "@/shared/ipc/records";
import { type LivePhase, openLyrics, useSetlistLinks } from "./links";
import { formatKey, librarySongOf, playSourceOf } from "./marks";
import { KEY_OFFSET } from "./store";

export interface SetlistRowProps {
  entry: SetlistEntry;
  index: number;
  playing: boolean;
  /** The list's current entry, which the overlay shows as "current". */
  current: boolean;
  selected: boolean;
  dragging: boolean;
  /** Why the entry's last play failed; absent when it did not. */
  failure?: string | undefined;
  onSelect: () => void;
  onMenu: (event: MouseEvent) => void;
  onKey: (step: number) => void;
  onRemove: () => void;
  onPlay: () => void;
  onStop: () => void;
  onDragStart: (event: DragEvent) => void;
  onDragOver: (event: DragEvent) => void;
}

const live = (phase: LivePhase) => phase === "singing" || phase === "transition";

function rowTone({ dragging, playing, selected, entry }: SetlistRowProps) {
  if (dragging) return "opacity-30";
  if (playing) return "bg-primary/15 ring-1 ring-primary";
  if (selected) return "bg-primary/5";
  return entry.is_played ? "opacity-50" : "opacity-90 hover:opacity-100";
}

export function SetlistRow(props: SetlistRowProps) {
  const { entry, index, playing } = props;
  const { t } = useTranslation("setlist");
  const phase = useSetlistLinks((s) => s.livePhase);
  const badge = playing && live(phase) ? "♪" : entry.is_played ? "✓" : String(index + 1);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the row is selected by pointer or Enter; its buttons carry the actions
    <div
      draggable
      data-testid="setlist-row"
      onClick={props.onSelect}
      onKeyDown={(e) => e.key === "Enter" && props.onSelect()}
      onContextMenu={props.onMenu}
      onDragStart={props.onDragStart}
      onDragOver={props.onDragOver}
      className={`group flex flex-col rounded-md border-l-2 px-1.5 py-1 short:py-0.5 ${props.current ? "border-primary" : "border-transparent"} ${rowTone(props)}`}
    >
      {/* The title has the row's whole width; the key controls sit beside the artist, so a
          narrow column still shows a readable title. */}
      <div className="flex items-center gap-1.5">
        <span className="w-4 shrink-0 text-center text-xs text-slate-500 tabular-nums">
          {badge}
        </span>
        <div className="min-w-0 flex-1 truncate text-sm font-medium" title={entry.title}>
          {entry.title}
        </div>
        {playing && (
          <span aria-hidden="true" className="shrink-0 text-xs text-primary">
            ▶
          </span>
        )}
        {/* Every row can be started at once; the selected and the playing row carry the full
            action strip below instead. */}
        {!(props.selected || playing) && <QuickPlay {...props} />}
        <button
          type="button"
          data-testid="setlist-remove"
          title={t("entry.delete")}
          onClick={(e) => {
            e.stopPropagation();
            props.onRemove();
          }}
          className="shrink-0 rounded px-0.5 text-xs text-red-500 opacity-0 group-hover:opacity-100 group-focus-within:opacity-100"
        >
          ✕
        </button>
      </div>
      {props.failure && (
        <div
          data-testid="setlist-play-failed"
          role="status"
          title={props.failure}
          className="pl-5.5 text-xs break-words text-red-600"
        >
          {t("entry.playFailed")}
        </div>
      )}
      <div className="flex items-center gap-1.5 pl-5.5">
        <div className="min-w-0 flex-1 truncate text-xs text-slate-500" title={entry.artist}>
          {entry.artist}
        </div>
        <KeyControls {...props} />
      </div>
      {(props.selected || playing) && <RowActions {...props} phase={phase} />}
    </div>
  );
}

function KeyControls({ entry, onKey }: SetlistRowProps) {
  const { t } = useTranslation("setlist");
  // A 24 px target with a glyph that reads at a glance; it reaches into the row's padding, so the
  // row keeps the height that the list's windowing counts on.
  const keyButton =
    "-my-1 grid size-6 place-items-center rounded text-base font-bold leading-none hover:bg-slate-200 disabled:opacity-30";
  return (
    <div className="flex shrink-0 items-center">
      <button
        type="button"
        data-testid="setlist-key-down"
        title={t("entry.keyDownEnabled")}
        disabled={entry.key_offset <= KEY_OFFSET.min}
        onClick={(e) => {
          e.stopPropagation();
          onKey(-1);
        }}
        className={keyButton}
      >
        −
      </button>
      <span data-testid="setlist-key" className="w-6 text-center text-xs tabular-nums">
        {formatKey(entry.key_offset)}
      </span>
      <button
        type="button"
        data-testid="setlist-key-up"
        title={t("entry.keyUpEnabled")}
        disabled={entry.key_offset >= KEY_OFFSET.max}
        onClick={(e) => {
          e.stopPropagation();
          onKey(1);
        }}
        className={keyButton}
      >
        +
      </button>
    </div>
  );
}

function QuickPlay({ entry, onPlay }: SetlistRowProps) {
  const { t } = useTranslation("setlist");
  const librarySongs = useSetlistLinks((s) => s.librarySongs);
  return (
    <button
      type="button"
      data-testid="setlist-play"
      title={t("entry.playSong", { title: entry.title })}
      aria-label={t("entry.playSong", { title: entry.title })}
      disabled={!playSourceOf(entry, librarySongs)}
      onClick={(e) => {
        e.stopPropagation();
        onPlay();
      }}
      className="shrink-0 rounded border border-slate-200 px-1.5 text-xs text-primary hover:bg-slate-100 disabled:opacity-40"
    >
      ▶
    </button>
  );
}

function RowActions({
  entry,
  playing,
  phase,
  onPlay,
  onStop,
}: SetlistRowProps & { phase: LivePhase }) {
  const { t } = useTranslation("setlist");
  const links = useSetlistLinks();
  const lyrics = librarySongOf(entry, links.librarySongs)?.lyrics_url;
  const action =
    "rounded border border-slate-200 px-2 py-0.5 text-xs hover:bg-slate-100 disabled:opacity-40";
  const resume = () => {
    console.info("[handleResume] resuming");
    useSetlistLinks.setState({ bgmState: "Playing" });
    links.resume().catch((error) => {
      console.warn("[handleResume] failed:", error);
      useSetlistLinks.setState({ bgmState: "Paused" });
    });
  };
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: keeps clicks on the strip from toggling the row's selection
    <div
      className="flex flex-wrap items-center gap-1.5 pt-1 pl-5.5"
      onClick={(e) => e.stopPropagation()}
      onKeyDown={() => undefined}
    >
      {playing && phase === "singing" ? (
        <>
          {links.bgmState === "Paused" ? (
            <button
              type="button"
              data-testid="setlist-resume"
              title={t("entry.resume")}
              onClick={resume}
              className={action}
            >
              ▶
            </button>
          ) : (
            <button
              type="button"
              data-testid="setlist-pause"
              title={t("entry.pause")}
              onClick={() => void links.pauseSinging()}
              className={action}
            >
              ❚❚
            </button>
          )}
          <button
            type="button"
            data-testid="setlist-stop"
            title={t("entry.stop")}
            onClick={onStop}
            className={action}
          >
            ■
          </button>
          <span data-testid="setlist-play-state" className="text-xs text-primary">
            {!links.songSoundHeard
              ? t("entry.loading")
              : links.bgmState === "Paused"
                ? t("entry.pauseLabel")
                : t("entry.playing")}
          </span>
        </>
      ) : (
        <button
          type="button"
          data-testid="setlist-play"
          title={t("entry.play")}
          disabled={!playSourceOf(entry, links.librarySongs)}
          onClick={onPlay}
          className={action}
        >
          ▶ {t("entry.play")}
        </button>
      )}
      {lyrics && (
        <button
          type="button"
          title={t("entry.openLyrics")}
          onClick={() => void openLyrics(lyrics)}
          className={action}
        >
          ♪ {t("entry.openLyrics")}
        </button>
      )}
    </div>
  );
}
