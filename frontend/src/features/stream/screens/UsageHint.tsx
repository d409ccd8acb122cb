import { useTranslation } from "@/shared/i18n";

/** What to do, in order, to get a timecode that matches the broadcast's archive. */
export function UsageHint() {
  const { t } = useTranslation("stream");
  return (
    <section className="rounded-xl bg-slate-50 p-4 text-sm text-slate-700">
      <h3 className="mb-2 font-bold">{t("usageHint.title")}</h3>
      <ol className="list-decimal space-y-1 pl-5">
        <li>{t("usageHint.step1")}</li>
        <li>{t("usageHint.step2")}</li>
        <li>
          <strong>{t("usageHint.step3Strong")}</strong> {t("usageHint.step3Note")}
        </li>
        <li>
          {t("usageHint.step4Pre")}
          <strong>{t("usageHint.step4Strong")}</strong>
          {t("usageHint.step4Post")}
        </li>
        <li>{t("usageHint.step5")}</li>
        <li>{t("usageHint.step6")}</li>
        <li>
          {t("usageHint.step7Pre")}
          <strong>{t("usageHint.step7Strong")}</strong>
          {t("usageHint.step7Post")}
        </li>
      </ol>
      <p className="mt-3 text-xs text-slate-500">
        {t("usageHint.footnotePre")}
        <strong>{t("usageHint.footnoteStrong")}</strong>
        {t("usageHint.footnotePost")}
      </p>
    </section>
  );
}
