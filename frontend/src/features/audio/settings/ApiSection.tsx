import { useTranslation } from "@/shared/i18n";
import { useAudioStore } from "../store";
import { OptionCard, Section } from "./Section";
import { useAudioApis } from "./useAudioApis";

/** The audio API, each named with what serves it on this system. */
export function ApiSection() {
  const { t } = useTranslation("settings");
  const apis = useAudioApis();
  const current = useAudioStore((s) => s.audioApi);
  const setAudioApi = useAudioStore((s) => s.setAudioApi);
  const startEngine = useAudioStore((s) => s.startEngine);
  return (
    <Section title={t("audio.api.title")} hint={t("audio.api.hint")} testId="audio-api">
      <div className="flex flex-wrap gap-2">
        {apis.map((info) => (
          <OptionCard
            key={info.api}
            name="audio-api"
            testId={`audio-api-${info.api}`}
            checked={current === info.api}
            disabled={!info.available}
            onSelect={() => {
              setAudioApi(info.api);
              void startEngine();
            }}
            title={t(`audio.api.${info.api}`)}
            badge={info.served_by}
            detail={t(`audio.api.${info.api}Detail`)}
          />
        ))}
      </div>
    </Section>
  );
}
