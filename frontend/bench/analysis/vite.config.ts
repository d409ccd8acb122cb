import { benchPage } from "../benchPage";

// The key-analysis panel shown for screenshots: `npx vite build --config bench/analysis/vite.config.ts`,
// then open build/analysis-shots/index.html in headless Chromium (see run.sh).
export default benchPage(import.meta.url, "analysis-shots");
