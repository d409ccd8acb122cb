import type { TextSet } from "@/shared/i18n";

/** The notification panel's texts (namespace "notifications"). */
export const notificationTexts: TextSet = {
  ja: {
    notifications: {
      panel: {
        title: "お知らせ",
        markAllRead: "すべて既読",
        sectionFriendRequests: "フレンド申請",
        sectionNotifications: "通知",
        requestFrom: "@{{handle}} からの申請",
        approve: "承認",
        reject: "拒否",
        loading: "読み込み中…",
        empty: "お知らせはありません",
        close: "閉じる",
      },
      relative: {
        now: "たった今",
        minutesAgo: "{{n}}分前",
        hoursAgo: "{{n}}時間前",
        daysAgo: "{{n}}日前",
      },
    },
  },
  en: {
    notifications: {
      panel: {
        title: "Notifications",
        markAllRead: "Mark all read",
        sectionFriendRequests: "Friend requests",
        sectionNotifications: "Notifications",
        requestFrom: "Request from @{{handle}}",
        approve: "Approve",
        reject: "Decline",
        loading: "Loading…",
        empty: "No notifications",
        close: "Close",
      },
      relative: {
        now: "just now",
        minutesAgo: "{{n}}m ago",
        hoursAgo: "{{n}}h ago",
        daysAgo: "{{n}}d ago",
      },
    },
  },
  "zh-TW": {
    notifications: {
      panel: {
        title: "通知",
        markAllRead: "全部標為已讀",
        sectionFriendRequests: "好友申請",
        sectionNotifications: "通知",
        requestFrom: "來自 @{{handle}} 的申請",
        approve: "接受",
        reject: "拒絕",
        loading: "載入中…",
        empty: "沒有通知",
        close: "關閉",
      },
      relative: {
        now: "剛剛",
        minutesAgo: "{{n}} 分鐘前",
        hoursAgo: "{{n}} 小時前",
        daysAgo: "{{n}} 天前",
      },
    },
  },
  ko: {
    notifications: {
      panel: {
        title: "알림",
        markAllRead: "모두 읽음",
        sectionFriendRequests: "친구 신청",
        sectionNotifications: "알림",
        requestFrom: "@{{handle}} 님의 신청",
        approve: "승인",
        reject: "거절",
        loading: "불러오는 중…",
        empty: "알림이 없습니다",
        close: "닫기",
      },
      relative: {
        now: "방금",
        minutesAgo: "{{n}}분 전",
        hoursAgo: "{{n}}시간 전",
        daysAgo: "{{n}}일 전",
      },
    },
  },
  id: {
    notifications: {
      panel: {
        title: "Notifikasi",
        markAllRead: "Tandai semua dibaca",
        sectionFriendRequests: "Permintaan pertemanan",
        sectionNotifications: "Notifikasi",
        requestFrom: "Permintaan dari @{{handle}}",
        approve: "Setujui",
        reject: "Tolak",
        loading: "Memuat…",
        empty: "Tidak ada notifikasi",
        close: "Tutup",
      },
      relative: {
        now: "baru saja",
        minutesAgo: "{{n}} mnt lalu",
        hoursAgo: "{{n}} jam lalu",
        daysAgo: "{{n}} hari lalu",
      },
    },
  },
  es: {
    notifications: {
      panel: {
        title: "Notificaciones",
        markAllRead: "Marcar todo como leído",
        sectionFriendRequests: "Solicitudes de amistad",
        sectionNotifications: "Notificaciones",
        requestFrom: "Solicitud de @{{handle}}",
        approve: "Aceptar",
        reject: "Rechazar",
        loading: "Cargando…",
        empty: "No hay notificaciones",
        close: "Cerrar",
      },
      relative: {
        now: "ahora",
        minutesAgo: "hace {{n}} min",
        hoursAgo: "hace {{n}} h",
        daysAgo: "hace {{n}} d",
      },
    },
  },
  de: {
    notifications: {
      panel: {
        title: "Mitteilungen",
        markAllRead: "Alle als gelesen markieren",
        sectionFriendRequests: "Freundschaftsanfragen",
        sectionNotifications: "Mitteilungen",
        requestFrom: "Anfrage von @{{handle}}",
        approve: "Annehmen",
        reject: "Ablehnen",
        loading: "Wird geladen…",
        empty: "Keine Mitteilungen",
        close: "Schließen",
      },
      relative: {
        now: "gerade eben",
        minutesAgo: "vor {{n}} Min.",
        hoursAgo: "vor {{n}} Std.",
        daysAgo: "vor {{n}} T.",
      },
    },
  },
  fr: {
    notifications: {
      panel: {
        title: "Notifications",
        markAllRead: "Tout marquer comme lu",
        sectionFriendRequests: "Demandes d'ami",
        sectionNotifications: "Notifications",
        requestFrom: "Demande de @{{handle}}",
        approve: "Accepter",
        reject: "Refuser",
        loading: "Chargement…",
        empty: "Aucune notification",
        close: "Fermer",
      },
      relative: {
        now: "à l'instant",
        minutesAgo: "il y a {{n}} min",
        hoursAgo: "il y a {{n}} h",
        daysAgo: "il y a {{n}} j",
      },
    },
  },
};
