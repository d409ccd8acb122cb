import { useTranslation } from "@/shared/i18n";
import { openExternalUrl } from "@/shared/ipc/commands";
import { useOnlineSettings } from "./useSignInSetUp";

type Prefix = "loginModal" | "signupModal";

/**
 * "By signing in you agree to the terms and the privacy policy." Each document opens in the
 * system browser; while this build has no address for one, its name is shown without a link.
 */
export function ConsentLine({
  prefix,
  beside,
}: {
  prefix: Prefix;
  /** Beside a check box the line starts at its left, as the box's other texts do. */
  beside?: boolean;
}) {
  const { t } = useTranslation("auth");
  const settings = useOnlineSettings();
  const doc = (key: "termsOfService" | "privacyPolicy", url: string | undefined) => {
    const name = t(`${prefix}.${key}`);
    if (!url)
      return <span className="font-medium text-slate-600 underline decoration-dotted">{name}</span>;
    return (
      <button
        type="button"
        data-testid={`${prefix}-${key}`}
        className="font-medium text-primary underline hover:text-primary-hover"
        onClick={(event) => {
          // Inside a consent box: the page opens, and the box stays as it was.
          event.preventDefault();
          event.stopPropagation();
          openExternalUrl(url).catch((error: unknown) =>
            console.warn(`[auth] the ${key} page could not be opened:`, error),
          );
        }}
      >
        {name}
      </button>
    );
  };
  return (
    <p className={`text-xs text-slate-500 ${beside ? "" : "text-center"}`}>
      {t(`${prefix}.consentPrefix`)}
      {doc("termsOfService", settings?.termsUrl)}
      {t(`${prefix}.consentAnd`)}
      {doc("privacyPolicy", settings?.privacyUrl)}
      {t(`${prefix}.consentSuffix`)}
    </p>
  );
}
