// Writes for elements that a poll updates many times a second. Each one changes the element only
// when the value differs: WebKit restyles, lays out and repaints after any write to text, an
// attribute or a style, even one that leaves it as it was, and at the poll's rate that kept the
// page's process busy while nothing on screen moved.

export function writeText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}

export function writeData(element: HTMLElement, key: string, value: string): void {
  if (element.dataset[key] !== value) element.dataset[key] = value;
}

export function writeStyle(
  element: HTMLElement,
  property: "clipPath" | "left" | "opacity" | "top" | "height" | "width",
  value: string,
): void {
  if (element.style[property] !== value) element.style[property] = value;
}
