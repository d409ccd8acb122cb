import { useEffect, useState } from "react";
import { currentLanguage, translate, useTranslation } from "@/shared/i18n";
import { type PublicProfile, vantorStudioApi } from "@/shared/service";
import { Backdrop, LAYER } from "@/shared/ui";
import { AvatarCircle } from "./AvatarCircle";
import { isWebAddress, openWebAddress } from "./links";
import { xProfileAddress } from "./mapping";

// Another user's public profile, read from the service. Addresses from the service open in the system browser only, never inside the page.

/** Since when the user is here, as a local calendar day in the active language; null for a bad date. */
export function memberSince(text: string | null | undefined): string | null {
  const date = text ? new Date(text) : null;
  if (!date || Number.isNaN(date.getTime())) return null;
  const day = new Intl.DateTimeFormat(currentLanguage(), { dateStyle: "long" }).format(date);
  return translate("community:publicProfile.memberSince", { date: day });
}

type Answer = { id: string; profile: PublicProfile | null };

export function PublicProfileCard(props: {
  publicId: string;
  fallbackName: string;
  onClose: () => void;
}) {
  const { t } = useTranslation("community");
  const { publicId } = props;
  const [answer, setAnswer] = useState<Answer | null>(null);
  useEffect(() => {
    let live = true;
    setAnswer(null);
    vantorStudioApi()
      .getUser(publicId)
      .then(
        (profile) => live && setAnswer({ id: publicId, profile }),
        () => live && setAnswer({ id: publicId, profile: null }),
      );
    return () => {
      live = false;
    };
  }, [publicId]);
  const shown = answer?.id === publicId ? answer : null;
  const p = shown?.profile ?? null;
  const xName = (p?.x_username ?? "").trim().replace(/^@/, "");
  const youTube = (p?.youtube_channel_url ?? "").trim();
  const since = memberSince(p?.created_at);
  const name = p?.display_name || props.fallbackName || "—";
  return (
    <Backdrop onDismiss={props.onClose} layer={LAYER.confirm}>
      <div
        role="dialog"
        aria-modal="true"
        data-testid="public-profile"
        className="flex w-full max-w-sm flex-col gap-3 rounded-2xl bg-white p-5 shadow-2xl"
      >
        <div className="flex items-center gap-3">
          <AvatarCircle image={p?.profile_image_url} name={name} size={44} />
          <div className="min-w-0 flex-1">
            <p className="truncate font-bold text-slate-900">{name}</p>
            {p?.user_handle && <p className="text-xs text-slate-500">@{p.user_handle}</p>}
          </div>
          <button type="button" aria-label={t("common:close")} onClick={props.onClose}>
            ✕
          </button>
        </div>
        {!shown ? (
          <p className="text-sm text-slate-400">{t("publicProfile.loading")}</p>
        ) : !p ? (
          <p className="text-sm text-red-600">{t("publicProfile.loadFailed")}</p>
        ) : (
          <div className="flex flex-col gap-2 text-sm">
            <p className="text-xs font-semibold text-slate-500">{t("publicProfile.bio")}</p>
            <p className="whitespace-pre-wrap text-slate-700">
              {p.bio?.trim() ? p.bio : t("publicProfile.bioEmpty")}
            </p>
            {(xName || youTube) && (
              <>
                <p className="text-xs font-semibold text-slate-500">{t("publicProfile.links")}</p>
                <div className="flex flex-wrap gap-2">
                  {xName && (
                    <button
                      type="button"
                      className="rounded-lg border border-slate-200 px-2 py-1 text-xs"
                      onClick={() => openWebAddress(xProfileAddress(xName))}
                    >
                      𝕏 @{xName}
                    </button>
                  )}
                  {isWebAddress(youTube) && (
                    <button
                      type="button"
                      className="rounded-lg border border-slate-200 px-2 py-1 text-xs"
                      onClick={() => openWebAddress(youTube)}
                    >
                      {t("publicProfile.youtubeChannel")}
                    </button>
                  )}
                </div>
              </>
            )}
            {since && <p className="text-xs text-slate-400">{since}</p>}
          </div>
        )}
      </div>
    </Backdrop>
  );
}
