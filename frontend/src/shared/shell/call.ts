import { messageOf, NOT_IN_SHELL, shellApi } from "@/shared/ipc/bridge";

/**
 * Runs one of the shell's own operations. Rejects with the shell's message text, or at once outside
 * the shell. The plug-in and operation names here are the whole vocabulary the page uses; the
 * shell's capability grants each of them to the window "main".
 */
export async function shellCall<T>(
  plugin: string,
  op: string,
  args?: Record<string, unknown>,
): Promise<T> {
  const api = shellApi();
  if (!api) throw `${plugin}.${op}: ${NOT_IN_SHELL}`;
  try {
    return (await api.shell(plugin, op, args ?? {})) as T;
  } catch (error) {
    throw messageOf(error);
  }
}
