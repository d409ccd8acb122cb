import { useTranslation } from "@/shared/i18n";

/**
 * "By signing in you agree to the terms and the privacy policy." The documents' addresses are
 * settings of the build; until they are set the names are shown without a link.
 */
export function ConsentLine({
  prefix,
  beside,
}: {
  prefix: "loginModal" | "signupModal";
  /** Beside a check box the line starts at its left, as the box's other texts do. */
  beside?: boolean;
}) {
  const { t } = useTranslation("auth");
  const doc = (key: string) => (
    <span className="font-medium text-slate-600 underline decoration-dotted">
      {t(`${prefix}.${key}`)}
    </span>
  );
  return (
    <p className={`text-xs text-slate-500 ${beside ? "" : "text-center"}`}>
      {t(`${prefix}.consentPrefix`)}
      {doc("termsOfService")}
      {t(`${prefix}.consentAnd`)}
      {doc("privacyPolicy")}
      {t(`${prefix}.consentSuffix`)}
    </p>
  );
}
