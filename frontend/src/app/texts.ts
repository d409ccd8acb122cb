import type { TextSet } from "@/shared/i18n";

/** The frame's own texts (namespace "app"). */
export const frameTexts: TextSet = {
  ja: {
    app: {
      defaultSetlistName: "セットリスト",
      splash: { restoring: "セッションを復元しています…" },
      welcome: {
        headline: "歌配信のためのオーディオワークステーション",
        lead: "マイクから配信ソフトまで、歌声の通り道をひとつに。",
        previewNote: "ブラウザでのプレビューです。コアには接続していません。",
      },
      errorBoundary: {
        title: "問題が発生しました",
        body: "画面の表示中にエラーが起きました。再読み込みすると続けられます。",
      },
    },
  },
  en: {
    app: {
      defaultSetlistName: "Set list",
      splash: { restoring: "Restoring your session…" },
      welcome: {
        headline: "The audio workstation for live singing streams",
        lead: "From the microphone to your streaming software — one path for your voice.",
        previewNote: "Browser preview — not connected to the core.",
      },
      errorBoundary: {
        title: "Something went wrong",
        body: "An error occurred while drawing this screen. Reload to continue.",
      },
    },
  },
  "zh-TW": {
    app: {
      defaultSetlistName: "歌單",
      splash: { restoring: "正在還原工作階段…" },
      welcome: {
        headline: "為歌唱直播打造的音訊工作站",
        lead: "從麥克風到直播軟體，讓歌聲走在同一條路上。",
        previewNote: "瀏覽器預覽：未連線到核心。",
      },
      errorBoundary: {
        title: "發生問題",
        body: "顯示畫面時發生錯誤。重新載入即可繼續。",
      },
    },
  },
  ko: {
    app: {
      defaultSetlistName: "세트리스트",
      splash: { restoring: "세션을 복원하는 중…" },
      welcome: {
        headline: "노래 방송을 위한 오디오 워크스테이션",
        lead: "마이크에서 방송 프로그램까지, 목소리가 지나는 길을 하나로.",
        previewNote: "브라우저 미리보기입니다. 코어에 연결되어 있지 않습니다.",
      },
      errorBoundary: {
        title: "문제가 발생했습니다",
        body: "화면을 표시하는 중 오류가 발생했습니다. 새로고침하면 계속할 수 있습니다.",
      },
    },
  },
  id: {
    app: {
      defaultSetlistName: "Daftar lagu",
      splash: { restoring: "Memulihkan sesi…" },
      welcome: {
        headline: "Workstation audio untuk siaran langsung bernyanyi",
        lead: "Dari mikrofon hingga perangkat lunak siaran — satu jalur untuk suaramu.",
        previewNote: "Pratinjau browser — tidak terhubung ke inti.",
      },
      errorBoundary: {
        title: "Terjadi masalah",
        body: "Terjadi kesalahan saat menampilkan layar ini. Muat ulang untuk melanjutkan.",
      },
    },
  },
  es: {
    app: {
      defaultSetlistName: "Lista de canciones",
      splash: { restoring: "Restaurando la sesión…" },
      welcome: {
        headline: "La estación de audio para tus directos de canto",
        lead: "Del micrófono a tu programa de emisión: un solo camino para tu voz.",
        previewNote: "Vista previa en el navegador: sin conexión con el núcleo.",
      },
      errorBoundary: {
        title: "Algo salió mal",
        body: "Se produjo un error al mostrar esta pantalla. Recarga para continuar.",
      },
    },
  },
  de: {
    app: {
      defaultSetlistName: "Setlist",
      splash: { restoring: "Sitzung wird wiederhergestellt…" },
      welcome: {
        headline: "Die Audio-Workstation für Live-Gesangsstreams",
        lead: "Vom Mikrofon bis zur Streaming-Software – ein Weg für deine Stimme.",
        previewNote: "Browser-Vorschau – nicht mit dem Kern verbunden.",
      },
      errorBoundary: {
        title: "Etwas ist schiefgelaufen",
        body: "Beim Anzeigen dieses Bildschirms ist ein Fehler aufgetreten. Lade neu, um fortzufahren.",
      },
    },
  },
  fr: {
    app: {
      defaultSetlistName: "Setlist",
      splash: { restoring: "Restauration de la session…" },
      welcome: {
        headline: "La station audio pour vos lives de chant",
        lead: "Du micro à votre logiciel de diffusion : un seul chemin pour votre voix.",
        previewNote: "Aperçu dans le navigateur : non connecté au cœur du programme.",
      },
      errorBoundary: {
        title: "Un problème est survenu",
        body: "Une erreur s'est produite lors de l'affichage de cet écran. Rechargez pour continuer.",
      },
    },
  },
};
