import type { TextSet } from "@/shared/i18n";

/** The theme switch (namespace "settings"). */
export const appearanceTexts: TextSet = {
  ja: {
    settings: {
      appearance: {
        title: "テーマ",
        light: "ライト",
        dark: "ダーク",
      },
    },
  },
  en: {
    settings: {
      appearance: {
        title: "Theme",
        light: "Light",
        dark: "Dark",
      },
    },
  },
  "zh-TW": {
    settings: {
      appearance: {
        title: "主題",
        light: "淺色",
        dark: "深色",
      },
    },
  },
  ko: {
    settings: {
      appearance: {
        title: "테마",
        light: "라이트",
        dark: "다크",
      },
    },
  },
  id: {
    settings: {
      appearance: {
        title: "Tema",
        light: "Terang",
        dark: "Gelap",
      },
    },
  },
  es: {
    settings: {
      appearance: {
        title: "Tema",
        light: "Claro",
        dark: "Oscuro",
      },
    },
  },
  de: {
    settings: {
      appearance: {
        title: "Design",
        light: "Hell",
        dark: "Dunkel",
      },
    },
  },
  fr: {
    settings: {
      appearance: {
        title: "Thème",
        light: "Clair",
        dark: "Sombre",
      },
    },
  },
};
