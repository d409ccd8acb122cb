import type { TextSet } from "@/shared/i18n";

/** The language picker (namespace "settings"). */
export const languageTexts: TextSet = {
  ja: {
    settings: {
      language: {
        title: "言語",
      },
    },
  },
  en: {
    settings: {
      language: {
        title: "Language",
      },
    },
  },
  "zh-TW": {
    settings: {
      language: {
        title: "語言",
      },
    },
  },
  ko: {
    settings: {
      language: {
        title: "언어",
      },
    },
  },
  id: {
    settings: {
      language: {
        title: "Bahasa",
      },
    },
  },
  es: {
    settings: {
      language: {
        title: "Idioma",
      },
    },
  },
  de: {
    settings: {
      language: {
        title: "Sprache",
      },
    },
  },
  fr: {
    settings: {
      language: {
        title: "Langue",
      },
    },
  },
};
