import { describe, expect, it } from "vitest";
import { writeData, writeStyle, writeText } from "./quietWrites";

describe("writes of a poll", () => {
  it("touch an element only when its value changes", async () => {
    const element = document.createElement("span");
    document.body.append(element);
    const changes: string[] = [];
    const watch = new MutationObserver((list) => {
      for (const m of list)
        changes.push(m.type === "attributes" ? String(m.attributeName) : m.type);
    });
    watch.observe(element, { attributes: true, childList: true, characterData: true });
    for (let poll = 0; poll < 3; poll++) {
      writeText(element, "-14.0");
      writeData(element, "hot", "false");
      writeStyle(element, "clipPath", "inset(0px 50% 0px 0px)");
    }
    writeText(element, "-13.9");
    await Promise.resolve();
    watch.disconnect();
    expect(changes).toEqual(["childList", "data-hot", "style", "childList"]);
    element.remove();
  });
});
