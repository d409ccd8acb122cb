import { defineTexts } from "@/shared/i18n";

/** The update notice and the release notes (namespace "app"). */
export const updateTexts = defineTexts({
  ja: {
    app: {
      updateNotification: {
        available: "アップデートが利用可能",
        later: "後で",
        installNow: "今すぐ更新",
        hintRestart: "ダウンロード後にアプリが自動で再起動します。配信中は避けてください。",
        downloading: "ダウンロード中…",
        ready: "ダウンロード完了",
        readyHint: "アプリを再起動すると新バージョンが適用されます。",
        restart: "再起動して適用",
        error: "アップデート失敗",
        errorHint: "次回起動時にもう一度試してください。",
      },
      releaseNotes: {
        title: "リリースノート",
        close: "閉じる",
        historyNote: "過去のすべてのリリースノートはこのモーダルに自動で蓄積されます。",
        features: "新機能 / 改善",
        fixes: "修正したバグ",
        knownIssues: "既知のバグ / 対応予定",
      },
    },
  },
  en: {
    app: {
      updateNotification: {
        available: "Update available",
        later: "Later",
        installNow: "Update now",
        hintRestart:
          "The app restarts by itself after the download. Avoid doing this while streaming.",
        downloading: "Downloading…",
        ready: "Download complete",
        readyHint: "Restart the app to apply the new version.",
        restart: "Restart and apply",
        error: "Update failed",
        errorHint: "Please try again at the next start.",
      },
      releaseNotes: {
        title: "Release notes",
        close: "Close",
        historyNote: "All past release notes collect here automatically.",
        features: "New features / improvements",
        fixes: "Bugs fixed",
        knownIssues: "Known bugs / planned fixes",
      },
    },
  },
  "zh-TW": {
    app: {
      updateNotification: {
        available: "有可用的更新",
        later: "稍後",
        installNow: "立即更新",
        hintRestart: "下載後應用程式會自動重新啟動。請避免在直播中進行。",
        downloading: "下載中…",
        ready: "下載完成",
        readyHint: "重新啟動應用程式即可套用新版本。",
        restart: "重新啟動並套用",
        error: "更新失敗",
        errorHint: "請於下次啟動時再試一次。",
      },
      releaseNotes: {
        title: "版本資訊",
        close: "關閉",
        historyNote: "過去所有的版本資訊都會自動累積在這裡。",
        features: "新功能 / 改善",
        fixes: "已修正的錯誤",
        knownIssues: "已知錯誤 / 預計對應",
      },
    },
  },
  ko: {
    app: {
      updateNotification: {
        available: "업데이트 사용 가능",
        later: "나중에",
        installNow: "지금 업데이트",
        hintRestart: "다운로드 후 앱이 자동으로 다시 시작됩니다. 방송 중에는 피해 주세요.",
        downloading: "다운로드 중…",
        ready: "다운로드 완료",
        readyHint: "앱을 다시 시작하면 새 버전이 적용됩니다.",
        restart: "다시 시작하여 적용",
        error: "업데이트 실패",
        errorHint: "다음 시작 시 다시 시도해 주세요.",
      },
      releaseNotes: {
        title: "릴리스 노트",
        close: "닫기",
        historyNote: "지난 모든 릴리스 노트는 여기에 자동으로 쌓입니다.",
        features: "새 기능 / 개선",
        fixes: "수정된 버그",
        knownIssues: "알려진 버그 / 대응 예정",
      },
    },
  },
  id: {
    app: {
      updateNotification: {
        available: "Pembaruan tersedia",
        later: "Nanti",
        installNow: "Perbarui sekarang",
        hintRestart: "Aplikasi akan dimulai ulang otomatis setelah unduhan. Hindari saat siaran.",
        downloading: "Mengunduh…",
        ready: "Unduhan selesai",
        readyHint: "Mulai ulang aplikasi untuk menerapkan versi baru.",
        restart: "Mulai ulang dan terapkan",
        error: "Pembaruan gagal",
        errorHint: "Silakan coba lagi pada saat mulai berikutnya.",
      },
      releaseNotes: {
        title: "Catatan rilis",
        close: "Tutup",
        historyNote: "Semua catatan rilis sebelumnya terkumpul di sini secara otomatis.",
        features: "Fitur baru / peningkatan",
        fixes: "Bug yang diperbaiki",
        knownIssues: "Bug yang diketahui / rencana perbaikan",
      },
    },
  },
  es: {
    app: {
      updateNotification: {
        available: "Actualización disponible",
        later: "Más tarde",
        installNow: "Actualizar ahora",
        hintRestart: "La app se reinicia sola tras la descarga. Evítalo durante una emisión.",
        downloading: "Descargando…",
        ready: "Descarga completa",
        readyHint: "Reinicia la app para aplicar la nueva versión.",
        restart: "Reiniciar y aplicar",
        error: "Error al actualizar",
        errorHint: "Vuelve a intentarlo en el próximo inicio.",
      },
      releaseNotes: {
        title: "Notas de la versión",
        close: "Cerrar",
        historyNote: "Todas las notas de versiones anteriores se reúnen aquí automáticamente.",
        features: "Novedades / mejoras",
        fixes: "Errores corregidos",
        knownIssues: "Errores conocidos / arreglos previstos",
      },
    },
  },
  de: {
    app: {
      updateNotification: {
        available: "Update verfügbar",
        later: "Später",
        installNow: "Jetzt aktualisieren",
        hintRestart:
          "Nach dem Download startet die App von selbst neu. Nicht während eines Streams.",
        downloading: "Wird heruntergeladen…",
        ready: "Download abgeschlossen",
        readyHint: "Starte die App neu, um die neue Version anzuwenden.",
        restart: "Neu starten und anwenden",
        error: "Update fehlgeschlagen",
        errorHint: "Bitte beim nächsten Start erneut versuchen.",
      },
      releaseNotes: {
        title: "Versionshinweise",
        close: "Schließen",
        historyNote: "Alle früheren Versionshinweise sammeln sich hier automatisch.",
        features: "Neue Funktionen / Verbesserungen",
        fixes: "Behobene Fehler",
        knownIssues: "Bekannte Fehler / geplante Korrekturen",
      },
    },
  },
  fr: {
    app: {
      updateNotification: {
        available: "Mise à jour disponible",
        later: "Plus tard",
        installNow: "Mettre à jour",
        hintRestart:
          "L’appli redémarre d’elle-même après le téléchargement. À éviter pendant un live.",
        downloading: "Téléchargement…",
        ready: "Téléchargement terminé",
        readyHint: "Redémarrez l’appli pour appliquer la nouvelle version.",
        restart: "Redémarrer et appliquer",
        error: "Échec de la mise à jour",
        errorHint: "Réessayez au prochain démarrage.",
      },
      releaseNotes: {
        title: "Notes de version",
        close: "Fermer",
        historyNote: "Toutes les notes de version passées s’accumulent ici automatiquement.",
        features: "Nouveautés / améliorations",
        fixes: "Bogues corrigés",
        knownIssues: "Bogues connus / corrections prévues",
      },
    },
  },
});
