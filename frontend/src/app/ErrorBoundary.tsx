import { Component, type ErrorInfo, type ReactNode } from "react";
import { translate } from "@/shared/i18n";

interface State {
  error: Error | null;
}

/** Catches a screen that fails while rendering and offers a reload instead of a blank window. */
export class ErrorBoundary extends Component<{ children: ReactNode }, State> {
  override state: State = { error: null };

  static getDerivedStateFromError(error: Error): State {
    return { error };
  }

  override componentDidCatch(error: Error, info: ErrorInfo): void {
    console.error("[App] render failed:", error, info.componentStack);
  }

  override render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <main
        data-testid="error-boundary"
        className="flex h-full flex-col items-center justify-center gap-4 p-8 text-center"
      >
        <h1 className="text-xl font-bold text-slate-900">{translate("app:errorBoundary.title")}</h1>
        <p className="max-w-md text-sm text-slate-600">{translate("app:errorBoundary.body")}</p>
        <pre className="max-w-xl overflow-auto rounded-lg bg-slate-100 px-3 py-2 text-xs text-slate-700">
          {error.message}
        </pre>
        <button
          type="button"
          onClick={() => window.location.reload()}
          className="rounded-lg bg-primary px-4 py-1.5 text-sm font-semibold text-white hover:bg-primary-hover"
        >
          {translate("common:reload")}
        </button>
      </main>
    );
  }
}

/**
 * Catches one panel that fails while rendering: it shows its own notice and a retry, and the rest
 * of the window goes on working.
 */
export class PanelBoundary extends Component<{ name: string; children: ReactNode }, State> {
  override state: State = { error: null };

  static getDerivedStateFromError(error: Error): State {
    return { error };
  }

  override componentDidCatch(error: Error, info: ErrorInfo): void {
    console.error(`[App] panel ${this.props.name} failed:`, error, info.componentStack);
  }

  override render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <div
        role="alert"
        data-testid={`panel-error-${this.props.name}`}
        className="flex min-h-0 flex-col items-start gap-2 p-3 text-sm text-slate-600"
      >
        <p className="font-semibold text-slate-900">{translate("app:errorBoundary.title")}</p>
        <p>{translate("app:errorBoundary.panelBody")}</p>
        <pre className="max-w-full overflow-auto rounded bg-slate-100 px-2 py-1 text-xs">
          {error.message}
        </pre>
        <button
          type="button"
          onClick={() => this.setState({ error: null })}
          className="rounded-lg border border-slate-300 px-3 py-1 text-xs font-semibold hover:bg-slate-50"
        >
          {translate("app:errorBoundary.retry")}
        </button>
      </div>
    );
  }
}
