import { SunEmblem } from "@/shared/ui/brand/SunEmblem";

/** The product identity: emblem, name, version badge and the line under the name. */
export function BrandMark({ version }: { version: string }) {
  return (
    <div className="flex items-center gap-4">
      <SunEmblem size={64} />
      <div className="flex flex-col">
        <div className="flex items-baseline gap-3">
          <h1 className="text-5xl leading-none font-black tracking-tight text-primary">VANTOR</h1>
          <span className="text-sm font-semibold tracking-[0.35em] text-slate-500">STUDIO</span>
          <span
            data-testid="app-version"
            title={`Vantor Studio v${version}`}
            className="rounded-md border border-slate-200 bg-white px-1.5 py-0.5 font-mono text-xs text-slate-500"
          >
            v{version}
          </span>
        </div>
        <p className="mt-2 text-xs font-semibold tracking-[0.25em] text-slate-400 uppercase">
          Live Production System
        </p>
      </div>
    </div>
  );
}
