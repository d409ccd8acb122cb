import { fileURLToPath } from "node:url";
import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

/** A bench page's build: the page in `folder` (its config's own URL), with the app's sources
    under "@", written to build/`out` at the top of the repository. */
export function benchPage(folder: string, out: string) {
  return defineConfig({
    root: fileURLToPath(new URL(".", folder)),
    base: "./",
    plugins: [react(), tailwindcss()],
    resolve: { alias: { "@": fileURLToPath(new URL("../src", import.meta.url)) } },
    build: {
      outDir: fileURLToPath(new URL(`../../build/${out}`, import.meta.url)),
      emptyOutDir: true,
      target: "es2022",
    },
  });
}
