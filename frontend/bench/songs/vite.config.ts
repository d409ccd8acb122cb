import { benchPage } from "../benchPage";

// The song panel bench page: `npx vite build --config bench/songs/vite.config.ts`, then open
// build/song-bench/index.html in headless Chromium (see run.sh).
export default benchPage(import.meta.url, "song-bench");
