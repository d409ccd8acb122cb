/** One line of a plot's grid: where it stands in drawing units, its opacity and its label if any. */
export interface GridLine {
  at: number;
  opacity: number;
  label?: string | number;
}

/** Where a line's label is written, from where the line stands. */
type Place = (at: number) => { x: number; y: number; anchor?: "middle" | "end" };

/** A text of the grid that belongs to no line, such as an axis's unit. */
export interface GridNote {
  x: number;
  y: number;
  anchor?: "middle" | "end";
  text: string;
}

/**
 * A plot's grid in the text's colour: lines down at `columns` and across at `rows` over the plot
 * area, each labelled where it has a label, then the notes.
 */
export function PlotGrid(props: {
  area: { left: number; top: number; width: number; height: number };
  columns: GridLine[];
  columnLabel: Place;
  rows: GridLine[];
  rowLabel: Place;
  notes?: GridNote[];
  fontSize: number;
  labelOpacity: number;
}) {
  const { left, top, width, height } = props.area;
  const text = (key: string, at: ReturnType<Place>, body: string | number) => (
    <text
      key={key}
      x={at.x}
      y={at.y}
      textAnchor={at.anchor}
      stroke="none"
      fillOpacity={props.labelOpacity}
    >
      {body}
    </text>
  );
  return (
    <g stroke="currentColor" fill="currentColor" fontSize={props.fontSize}>
      {props.columns.map((line) => (
        <g key={`x${line.at}`}>
          <line x1={line.at} x2={line.at} y1={top} y2={top + height} strokeOpacity={line.opacity} />
          {line.label !== undefined && text("label", props.columnLabel(line.at), line.label)}
        </g>
      ))}
      {props.rows.map((line) => (
        <g key={`y${line.at}`}>
          <line
            x1={left}
            x2={left + width}
            y1={line.at}
            y2={line.at}
            strokeOpacity={line.opacity}
          />
          {line.label !== undefined && text("label", props.rowLabel(line.at), line.label)}
        </g>
      ))}
      {props.notes?.map((note) => text(note.text, note, note.text))}
    </g>
  );
}
