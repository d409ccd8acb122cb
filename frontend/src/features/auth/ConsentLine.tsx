import { useTranslation } from "@/shared/i18n";

/**
 * "By signing in you agree to the terms and the privacy policy." The documents' addresses are
 * settings of the build; until they are set the names are shown without a link.
 */
export function ConsentLine({ prefix }: { prefix: "loginModal" | "signupModal" }) {
  const { t } = useTranslation("auth");
  const doc = (key: string) => (
    <span className="font-medium text-slate-600 underline decoration-dotted">
      {t(`${prefix}.${key}`)}
    </span>
  );
  return (
    <p className="text-center text-xs text-slate-500">
      {t(`${prefix}.consentPrefix`)}
      {doc("termsOfService")}
      {t(`${prefix}.consentAnd`)}
      {doc("privacyPolicy")}
      {t(`${prefix}.consentSuffix`)}
    </p>
  );
}
