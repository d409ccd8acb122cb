export { Button } from "./Button";
export { CloseButton } from "./CloseButton";
export { ContextMenu, type ContextMenuProps } from "./context-menu/ContextMenu";
export { ContextMenuItem, type ContextMenuItemProps } from "./context-menu/ContextMenuItem";
export { Knob, type KnobProps } from "./controls/Knob";
export { LevelMeter, type LevelMeterProps, peakDb } from "./controls/LevelMeter";
export {
  METER_RED_FROM_DB,
  meterClip,
  meterColour,
  meterFraction,
  meterGradient,
} from "./controls/meterScale";
export { Backdrop } from "./dialog/Backdrop";
export { ConfirmDialog } from "./dialog/ConfirmDialog";
export { DialogHeader } from "./dialog/DialogHeader";
export { hasOpenDialog } from "./dialog/dialogStack";
export { ResizableDialog, type ResizableDialogProps } from "./dialog/ResizableDialog";
export { TitledDialog } from "./dialog/TitledDialog";
export { firstTextField, useDialogFocus } from "./dialog/useDialogFocus";
export { FloatingPanel, type FloatingPanelProps } from "./floating-panel/FloatingPanel";
export {
  type PanelId,
  type PanelRecord,
  usePanelLayoutStore,
} from "./floating-panel/panelLayoutStore";
export { ImageFileButton } from "./ImageFileButton";
export { keyboardHeld, useKeyboardHold } from "./keyboardHold";
export { isComposing, isFieldTarget, isTypingTarget } from "./keys";
export { LAYER } from "./layers";
export { writeData, writeStyle, writeText } from "./quietWrites";
export { Spinner } from "./Spinner";
export { usePolling } from "./usePolling";
export { useWindowedRows } from "./useWindowedRows";
