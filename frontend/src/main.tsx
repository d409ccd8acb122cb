import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "@/shared/theme/styles.css";
import { App } from "@/app/App";
import { boot } from "@/app/boot";

boot();
const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}
