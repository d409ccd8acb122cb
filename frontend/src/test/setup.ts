import { cleanup, configure } from "@testing-library/react";
import { afterEach, beforeEach } from "vitest";
import { forgetPageStart } from "@/shared/ipc/pageStart";

// What a screen shows after a store's answer may take longer than a second on a busy machine.
configure({ asyncUtilTimeout: 5_000 });

beforeEach(() => {
  window.localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
  delete window.__vantor;
  // Each test is a page of its own.
  forgetPageStart();
});

afterEach(() => {
  cleanup();
});
