import { createRoot } from "react-dom/client";
import "./styles.css";
import { TEXT_TABLES } from "@/app/textTables";
import { SongImportDialog, SongPanel, useMelodexStore } from "@/features/songs";
import { changeLanguage, initTranslation } from "@/shared/i18n";
import type { VantorShellApi } from "@/shared/ipc/bridge";
import { listFilter, makeLibrary } from "./library";

// Opens the song panel over a stand-in shell, for screenshots. Query: lang, theme, count, view
// (list | add | edit | import). Keystroke timings come from the real program
// (tests/e2e/bench/keystroke.js).

const params = new URLSearchParams(location.search);
const library = makeLibrary(Number(params.get("count") ?? 40));
const stand_in: VantorShellApi = {
  invoke: async (cmd: string, args: Record<string, unknown>) => {
    if (cmd === "melodex_list")
      return listFilter(library, args.filter as Record<string, unknown> | null);
    if (cmd === "melodex_get_stats") return { total_songs: library.length, genre_counts: [] };
    throw `${cmd}: not in this stand-in`;
  },
  shell: async () => null,
  listen: () => () => {},
  label: "main",
} as unknown as VantorShellApi;
window.__vantor = stand_in;
document.documentElement.dataset.theme = params.get("theme") === "dark" ? "dark" : "light";
initTranslation(TEXT_TABLES);
void changeLanguage((params.get("lang") ?? "ja") as never);

const view = params.get("view") ?? "list";
const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <div style={{ height: "100vh", padding: 8, boxSizing: "border-box" }} className="bg-background">
      <div className="h-full overflow-hidden rounded-2xl border border-slate-200 bg-white/80 shadow-sm">
        <SongPanel
          setlist={{ hasActive: () => true, setActive: () => {}, refreshSavedList: () => {} }}
          onOpenAnalysis={() => {}}
        />
      </div>
      <SongImportDialog open={view === "import"} onClose={() => {}} />
    </div>,
  );
}

async function settle() {
  for (let i = 0; i < 10; i += 1) await new Promise((r) => setTimeout(r, 20));
}

async function prepare() {
  await settle();
  const store = useMelodexStore.getState();
  if (view === "add") store.setActiveTab("add");
  if (view === "edit") store.setEditingSong(store.songs[1] ?? null);
  await settle();
  document.body.dataset.ready = "1";
}
void prepare();
