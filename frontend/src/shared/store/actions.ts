// A feature hands other features a few of its store's actions, never the store itself: each one
// here calls the action of the store's state at the time of the call.

type Action = (...args: never[]) => unknown;
type ActionsOf<S> = { [K in keyof S]: S[K] extends Action ? K : never }[keyof S];

/** The actions `names` of `store`, callable without reaching its state. */
export function publicActions<S, K extends ActionsOf<S>>(
  store: { getState: () => S },
  names: readonly K[],
): Pick<S, K> {
  const actions: Partial<Pick<S, K>> = {};
  for (const name of names) {
    const call = (...args: unknown[]) =>
      (store.getState()[name] as (...a: unknown[]) => unknown)(...args);
    actions[name] = call as S[K];
  }
  return actions as Pick<S, K>;
}
