import { useState } from "react";
import { useTranslation } from "@/shared/i18n";
import { isComposing, Spinner } from "@/shared/ui";
import { ModalCard, WideButton } from "@/shared/ui/dialog/ModalCard";
import { community, ID_MAX, NAME_MAX, sanitizeId, useCommunityStore } from "./store";
import { useIdCheck } from "./useIdCheck";

interface Props {
  initialName: string;
  onComplete: () => void;
  onClose: () => void;
}

/**
 * The community profile a user lacks: an id and a display name. A picture can only be uploaded
 * to the web service, so the control belongs to the account screens; a guest is never offered one.
 */
export function ProfileOnboardingDialog({ initialName, onComplete, onClose }: Props) {
  const { t } = useTranslation("onboarding");
  const profileError = useCommunityStore((s) => s.profileError);
  const [id, setId] = useState("");
  const [name, setName] = useState(initialName);
  const [submitting, setSubmitting] = useState(false);
  const check = useIdCheck(id);
  const ready =
    id !== "" &&
    name.trim() !== "" &&
    (check.verdict === "available" || check.verdict === "local") &&
    !submitting;
  const submit = async () => {
    if (!ready) return;
    setSubmitting(true);
    const created = await community.createProfile(id.trim().toLowerCase(), name.trim());
    setSubmitting(false);
    if (created) onComplete();
  };
  const initial = (name.trim()[0] ?? id[0] ?? "?").toUpperCase();
  return (
    <ModalCard testId="profile-onboarding" onDismiss={onClose} busy={submitting}>
      <div className="flex flex-col gap-4">
        <div className="flex items-start">
          <div className="flex-1">
            <h2 className="text-lg font-bold text-slate-900">{t("profile.title")}</h2>
            <p className="text-xs text-slate-500">{t("profile.subtitle")}</p>
          </div>
        </div>
        <span className="flex size-20 items-center justify-center self-center rounded-full bg-primary text-3xl font-bold text-white">
          {initial}
        </span>
        <IdField id={id} onChange={setId} check={check} />
        <label className="flex flex-col gap-1 text-xs font-medium text-slate-600">
          {t("profile.displayNameLabel")}
          <input
            value={name}
            maxLength={NAME_MAX}
            placeholder={t("profile.displayNamePlaceholder")}
            data-testid="profile-name"
            onChange={(e) => setName(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && !isComposing(e.nativeEvent)) void submit();
            }}
            className="rounded-lg border border-slate-200 bg-white px-3 py-2 text-sm text-slate-800"
          />
        </label>
        {profileError && <p className="text-sm text-red-600">{profileError}</p>}
        <WideButton
          tone="primary"
          testId="profile-submit"
          disabled={!ready}
          onClick={() => void submit()}
        >
          {t("profile.submit")}
        </WideButton>
        {/* A worded button, not a cross with a tooltip: a tooltip left behind by a cross would
            stand over the song panel's Add button once the dialog has closed. */}
        <WideButton tone="plain" testId="profile-later" disabled={submitting} onClick={onClose}>
          {t("profile.skipForNow")}
        </WideButton>
      </div>
    </ModalCard>
  );
}

/** The community id, checked for being free as it is typed. */
function IdField({
  id,
  onChange,
  check: { verdict, problem, checking },
}: {
  id: string;
  onChange: (id: string) => void;
  check: ReturnType<typeof useIdCheck>;
}) {
  const { t } = useTranslation("onboarding");
  const message = problem
    ? t(`profile.errors.${problem}`)
    : verdict === "taken"
      ? t("profile.errors.idTaken")
      : null;
  const border = message
    ? "border-red-400"
    : verdict === "available"
      ? "border-green-500"
      : "border-slate-200";
  return (
    <label className="flex flex-col gap-1 text-xs font-medium text-slate-600">
      {t("profile.userIdLabel")}
      <span className={`flex items-center rounded-lg border bg-white px-3 ${border}`}>
        <span className="text-slate-400">@</span>
        <input
          value={id}
          maxLength={ID_MAX}
          placeholder={t("profile.userIdPlaceholder")}
          data-testid="profile-id"
          onChange={(e) => onChange(sanitizeId(e.target.value))}
          className="min-w-0 flex-1 bg-transparent py-2 pl-1 text-sm text-slate-800 outline-none"
        />
        {checking && (
          <Spinner testId="profile-id-checking" className="size-3 border-2 border-primary" />
        )}
        {verdict === "available" && <span className="text-green-600">✓</span>}
      </span>
      <span
        className={
          message ? "text-red-600" : verdict === "available" ? "text-green-600" : "text-slate-400"
        }
        data-testid="profile-id-message"
      >
        {message ??
          t(
            verdict === "available"
              ? "profile.idAvailable"
              : verdict === "local"
                ? "profile.idLocal"
                : "profile.userIdHint",
          )}
      </span>
    </label>
  );
}
