// Stacking levels of the page's fixed layers. Floating panels grow from PANEL_BASE upward and
// stay below the full-page overlays; menus and the few layers that must cover everything sit on top.
export const LAYER = {
  header: 50,
  dialog: 80,
  panelBase: 1000,
  overlay: 9000,
  overlayTop: 9999,
  menu: 10000,
  notice: 10000,
  confirm: 10001,
  toast: 10002,
  banner: 10003,
} as const;
