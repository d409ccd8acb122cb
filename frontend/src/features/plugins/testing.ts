import type { ChainSlotInfo } from "@/shared/ipc/records";

/** A slot of an insert chain as the core lists it; a built-in's path is "builtin:" and its name
    unless given, a plug-in's the usual VST3 folder. */
export function chainSlot(
  index: number,
  name: string,
  format = "VST3",
  path = format === "Built-in" ? `builtin:${name}` : `/usr/lib/vst3/${name}.vst3`,
): ChainSlotInfo {
  return {
    index,
    format,
    name,
    bypassed: false,
    has_editor: format !== "Built-in",
    is_vcomp: false,
    is_tessel_eq: false,
    is_quince_gate: false,
    is_pitch_tune: false,
    is_enhancer: false,
    path,
  };
}
