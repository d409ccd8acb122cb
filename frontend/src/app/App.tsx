import { ErrorBoundary } from "./ErrorBoundary";
import { WelcomeScreen } from "./welcome/WelcomeScreen";

/** The page's root. Theme and language are set up by `boot` before it first renders. */
export function App() {
  return (
    <ErrorBoundary>
      <WelcomeScreen />
    </ErrorBoundary>
  );
}
