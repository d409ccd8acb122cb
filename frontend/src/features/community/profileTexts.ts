import { defineTexts } from "@/shared/i18n";

/** Another user's profile card and the friend store's own failures (namespace "community"). */
export const profileTexts = defineTexts({
  ja: {
    community: {
      publicProfile: {
        loading: "読み込み中…",
        loadFailed: "プロフィールを取得できませんでした。",
        bio: "自己紹介",
        bioEmpty: "未設定",
        links: "リンク",
        youtubeChannel: "YouTube チャンネル",
        memberSince: "{{date}} から利用",
      },
      storeErrors: {
        handleTaken: "そのIDは既に使われています",
        guestAvatar: "ゲストモードではアバター画像はアップロードできません",
        requestNotFound: "申請が見つかりません (request_public_id 不明)",
        friendNotFound: "該当するフレンドが見つかりません",
        removeIdMissing: "削除に必要な ID が解決できませんでした",
      },
    },
  },
  en: {
    community: {
      publicProfile: {
        loading: "Loading…",
        loadFailed: "The profile could not be loaded.",
        bio: "About",
        bioEmpty: "Not set",
        links: "Links",
        youtubeChannel: "YouTube channel",
        memberSince: "Member since {{date}}",
      },
      storeErrors: {
        handleTaken: "That ID is already taken",
        guestAvatar: "Avatar images cannot be uploaded in guest mode",
        requestNotFound: "The request could not be found (no request ID)",
        friendNotFound: "No matching friend was found",
        removeIdMissing: "The ID needed for removing could not be resolved",
      },
    },
  },
  "zh-TW": {
    community: {
      publicProfile: {
        loading: "載入中…",
        loadFailed: "無法取得個人資料。",
        bio: "自我介紹",
        bioEmpty: "未設定",
        links: "連結",
        youtubeChannel: "YouTube 頻道",
        memberSince: "自 {{date}} 起使用",
      },
      storeErrors: {
        handleTaken: "此 ID 已被使用",
        guestAvatar: "訪客模式無法上傳頭像圖片",
        requestNotFound: "找不到申請 (request_public_id 不明)",
        friendNotFound: "找不到符合的好友",
        removeIdMissing: "無法解析刪除所需的 ID",
      },
    },
  },
  ko: {
    community: {
      publicProfile: {
        loading: "불러오는 중…",
        loadFailed: "프로필을 가져오지 못했습니다.",
        bio: "자기소개",
        bioEmpty: "미설정",
        links: "링크",
        youtubeChannel: "YouTube 채널",
        memberSince: "{{date}}부터 이용",
      },
      storeErrors: {
        handleTaken: "이미 사용 중인 ID입니다",
        guestAvatar: "게스트 모드에서는 아바타 이미지를 업로드할 수 없습니다",
        requestNotFound: "신청을 찾을 수 없습니다 (request_public_id 불명)",
        friendNotFound: "해당하는 친구를 찾을 수 없습니다",
        removeIdMissing: "삭제에 필요한 ID를 확인할 수 없습니다",
      },
    },
  },
  id: {
    community: {
      publicProfile: {
        loading: "Memuat…",
        loadFailed: "Profil tidak dapat dimuat.",
        bio: "Tentang",
        bioEmpty: "Belum diatur",
        links: "Tautan",
        youtubeChannel: "Kanal YouTube",
        memberSince: "Pengguna sejak {{date}}",
      },
      storeErrors: {
        handleTaken: "ID itu sudah dipakai",
        guestAvatar: "Gambar avatar tidak dapat diunggah dalam mode tamu",
        requestNotFound: "Permintaan tidak ditemukan (ID permintaan tidak diketahui)",
        friendNotFound: "Teman yang cocok tidak ditemukan",
        removeIdMissing: "ID yang diperlukan untuk menghapus tidak dapat ditentukan",
      },
    },
  },
  es: {
    community: {
      publicProfile: {
        loading: "Cargando…",
        loadFailed: "No se pudo cargar el perfil.",
        bio: "Presentación",
        bioEmpty: "Sin definir",
        links: "Enlaces",
        youtubeChannel: "Canal de YouTube",
        memberSince: "Usuario desde el {{date}}",
      },
      storeErrors: {
        handleTaken: "Ese ID ya está en uso",
        guestAvatar: "En el modo invitado no se pueden subir imágenes de avatar",
        requestNotFound: "No se encontró la solicitud (falta el ID de la solicitud)",
        friendNotFound: "No se encontró ningún amigo que coincida",
        removeIdMissing: "No se pudo determinar el ID necesario para eliminar",
      },
    },
  },
  de: {
    community: {
      publicProfile: {
        loading: "Wird geladen…",
        loadFailed: "Das Profil konnte nicht geladen werden.",
        bio: "Über mich",
        bioEmpty: "Nicht angegeben",
        links: "Links",
        youtubeChannel: "YouTube-Kanal",
        memberSince: "Dabei seit {{date}}",
      },
      storeErrors: {
        handleTaken: "Diese ID ist bereits vergeben",
        guestAvatar: "Im Gastmodus können keine Profilbilder hochgeladen werden",
        requestNotFound: "Die Anfrage wurde nicht gefunden (Anfrage-ID unbekannt)",
        friendNotFound: "Kein passender Freund gefunden",
        removeIdMissing: "Die zum Entfernen nötige ID ließ sich nicht ermitteln",
      },
    },
  },
  fr: {
    community: {
      publicProfile: {
        loading: "Chargement…",
        loadFailed: "Impossible de charger le profil.",
        bio: "Présentation",
        bioEmpty: "Non renseigné",
        links: "Liens",
        youtubeChannel: "Chaîne YouTube",
        memberSince: "Membre depuis le {{date}}",
      },
      storeErrors: {
        handleTaken: "Cet ID est déjà utilisé",
        guestAvatar: "Impossible d’envoyer une image d’avatar en mode invité",
        requestNotFound: "Demande introuvable (ID de demande inconnu)",
        friendNotFound: "Aucun ami correspondant trouvé",
        removeIdMissing: "Impossible de déterminer l’ID nécessaire à la suppression",
      },
    },
  },
});
