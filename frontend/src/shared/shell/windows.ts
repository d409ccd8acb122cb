import { shellCall } from "./call";

// Window operations by label. Positions and sizes are physical pixels; divide by `scaleFactor`
// for CSS pixels.

export interface PhysicalPoint {
  x: number;
  y: number;
}

export interface PhysicalSize {
  width: number;
  height: number;
}

export interface Monitor {
  name: string | null;
  position: PhysicalPoint;
  size: PhysicalSize;
  scaleFactor: number;
}

/** What a new web-view window shows and how it sits; sizes in logical pixels. */
export interface WebviewWindowOptions {
  label: string;
  url: string;
  title?: string;
  width?: number;
  height?: number;
  minWidth?: number;
  minHeight?: number;
  x?: number;
  y?: number;
  center?: boolean;
  resizable?: boolean;
  decorations?: boolean;
  alwaysOnTop?: boolean;
  visible?: boolean;
  /** Lets this window's https:// page reach ws:// sockets on the loopback address (the player). */
  allowInsecureLoopback?: boolean;
}

export const listWindows = () => shellCall<string[]>("window", "list");
export const closeWindow = (label: string) => shellCall<void>("window", "close", { label });
export const destroyWindow = (label: string) => shellCall<void>("window", "destroy", { label });
export const windowTitle = (label: string) => shellCall<string>("window", "title", { label });
export const outerPosition = (label: string) =>
  shellCall<PhysicalPoint>("window", "outer_position", { label });
export const outerSize = (label: string) =>
  shellCall<PhysicalSize>("window", "outer_size", { label });
export const scaleFactor = (label: string) =>
  shellCall<number>("window", "scale_factor", { label });
export const currentMonitor = (label: string) =>
  shellCall<Monitor | null>("window", "current_monitor", { label });
export const createWebviewWindow = (options: WebviewWindowOptions) =>
  shellCall<void>("webview", "create", { ...options });

/** Whether a window with this label exists now. */
export async function windowExists(label: string): Promise<boolean> {
  return (await listWindows()).includes(label);
}
