import type { ComponentProps } from "react";
import { PersonRow } from "./PersonRow";
import type { FriendRelation } from "./store";

/** One of the screen's lists of people: a row each, keyed by the person's id. */
export function PeopleList<T>(props: {
  people: T[];
  row: (person: T) => Omit<ComponentProps<typeof PersonRow>, "element"> & { id: string };
  className?: string;
}) {
  return (
    <ul className={props.className}>
      {props.people.map((person) => {
        const { id, ...row } = props.row(person);
        return <PersonRow key={id} element="li" {...row} />;
      })}
    </ul>
  );
}

/** A relation's row: its name, and "@" with the other side's id. */
export const relationRow = (f: FriendRelation) => ({
  id: f.friend_user_id,
  name: f.friend_display_name,
  handle: f.friend_user_id,
});
