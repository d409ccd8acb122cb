import { defineTexts } from "@/shared/i18n";

/** The dashboard's tools row (namespace "mixer", under toolsRow). */
export const toolsRowTexts = defineTexts({
  ja: {
    mixer: {
      toolsRow: {
        title: "ツール",
        addTool: "ツールを追加",
        addToolHeader: "ツール追加",
        close: "閉じる",
        comingSoon: "開発中",
        skiffDesc: "オケ・ボーカルの音量差を均すツール",
        sampler: "サンプラー",
        samplerDesc: "効果音ポン出しサンプラー",
      },
    },
  },
  en: {
    mixer: {
      toolsRow: {
        title: "Tools",
        addTool: "Add a tool",
        addToolHeader: "Add tool",
        close: "Close",
        comingSoon: "Coming soon",
        skiffDesc: "Evens out the level gap between backing and vocals",
        sampler: "Sampler",
        samplerDesc: "One-shot sound-effect sampler",
      },
    },
  },
  "zh-TW": {
    mixer: {
      toolsRow: {
        title: "工具",
        addTool: "新增工具",
        addToolHeader: "新增工具",
        close: "關閉",
        comingSoon: "開發中",
        skiffDesc: "平衡伴奏與人聲音量差的工具",
        sampler: "取樣器",
        samplerDesc: "一鍵播放音效的取樣器",
      },
    },
  },
  ko: {
    mixer: {
      toolsRow: {
        title: "도구",
        addTool: "도구 추가",
        addToolHeader: "도구 추가",
        close: "닫기",
        comingSoon: "개발 중",
        skiffDesc: "반주와 보컬의 음량 차이를 고르게 하는 도구",
        sampler: "샘플러",
        samplerDesc: "효과음을 바로 재생하는 샘플러",
      },
    },
  },
  id: {
    mixer: {
      toolsRow: {
        title: "Alat",
        addTool: "Tambah alat",
        addToolHeader: "Tambah alat",
        close: "Tutup",
        comingSoon: "Segera hadir",
        skiffDesc: "Menyamakan selisih volume iringan dan vokal",
        sampler: "Sampler",
        samplerDesc: "Sampler efek suara sekali tekan",
      },
    },
  },
  es: {
    mixer: {
      toolsRow: {
        title: "Herramientas",
        addTool: "Añadir herramienta",
        addToolHeader: "Añadir herramienta",
        close: "Cerrar",
        comingSoon: "Próximamente",
        skiffDesc: "Iguala la diferencia de volumen entre pista y voz",
        sampler: "Sampler",
        samplerDesc: "Sampler de efectos de sonido al instante",
      },
    },
  },
  de: {
    mixer: {
      toolsRow: {
        title: "Werkzeuge",
        addTool: "Werkzeug hinzufügen",
        addToolHeader: "Werkzeug hinzufügen",
        close: "Schließen",
        comingSoon: "In Entwicklung",
        skiffDesc: "Gleicht den Pegelunterschied zwischen Playback und Gesang aus",
        sampler: "Sampler",
        samplerDesc: "Sampler für Soundeffekte auf Knopfdruck",
      },
    },
  },
  fr: {
    mixer: {
      toolsRow: {
        title: "Outils",
        addTool: "Ajouter un outil",
        addToolHeader: "Ajouter un outil",
        close: "Fermer",
        comingSoon: "Bientôt",
        skiffDesc: "Égalise l'écart de volume entre accompagnement et voix",
        sampler: "Sampler",
        samplerDesc: "Sampler d'effets sonores instantanés",
      },
    },
  },
});
