import { fileURLToPath } from "node:url";
import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

// The key-analysis panel shown for screenshots: `npx vite build --config bench/analysis/vite.config.ts`,
// then open build/analysis-shots/index.html in headless Chromium (see run.sh).
export default defineConfig({
  root: fileURLToPath(new URL(".", import.meta.url)),
  base: "./",
  plugins: [react(), tailwindcss()],
  resolve: { alias: { "@": fileURLToPath(new URL("../../src", import.meta.url)) } },
  build: {
    outDir: fileURLToPath(new URL("../../../build/analysis-shots", import.meta.url)),
    emptyOutDir: true,
    target: "es2022",
  },
});
