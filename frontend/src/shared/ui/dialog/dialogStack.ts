// The page-wide stack of open resizable dialogs, in the order they opened; the last is on top and
// is the only one that Escape closes.

const openDialogs: symbol[] = [];

export function pushDialog(id: symbol): void {
  openDialogs.push(id);
}

/** Takes out the last occurrence of `id`, if any. */
export function removeDialog(id: symbol): void {
  const index = openDialogs.lastIndexOf(id);
  if (index >= 0) openDialogs.splice(index, 1);
}

export function isTopDialog(id: symbol): boolean {
  return openDialogs.length > 0 && openDialogs[openDialogs.length - 1] === id;
}

/** Whether any modal dialog is open: then Escape is the dialogs', not the floating panels'. */
export function hasOpenDialog(): boolean {
  return openDialogs.length > 0;
}
