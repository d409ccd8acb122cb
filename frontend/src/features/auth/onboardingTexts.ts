import { defineTexts } from "@/shared/i18n";

/** The profile setup (namespace "onboarding"). */
export const onboardingTexts = defineTexts({
  ja: {
    onboarding: {
      profile: {
        skipForNow: "後で設定する",
        title: "プロフィール設定",
        subtitle: "コミュニティで使うIDとプロフィールを設定してください",
        userIdLabel: "ユーザーID",
        userIdPlaceholder: "your_id",
        userIdHint: "英数字・アンダースコア、3〜20文字 (変更不可)",
        displayNameLabel: "表示名",
        displayNamePlaceholder: "ニックネーム",
        submit: "プロフィールを作成",
        idAvailable: "このIDは利用可能です ✓",
        errors: {
          tooShort: "3文字以上必要です",
          tooLong: "20文字以内にしてください",
          mustStartAlpha: "先頭は英字にしてください",
          invalidChars: "英数字とアンダーバー以外は使えません",
          idTaken: "このIDは既に使用されています",
        },
      },
    },
  },
  en: {
    onboarding: {
      profile: {
        skipForNow: "Set up later",
        title: "Profile setup",
        subtitle: "Set up your ID and profile for the community",
        userIdLabel: "User ID",
        userIdPlaceholder: "your_id",
        userIdHint: "Alphanumeric & underscore, 3–20 chars (not changeable)",
        displayNameLabel: "Display name",
        displayNamePlaceholder: "Nickname",
        submit: "Create profile",
        idAvailable: "This ID is available ✓",
        errors: {
          tooShort: "Must be 3 or more characters",
          tooLong: "Must be 20 characters or fewer",
          mustStartAlpha: "Must start with a letter",
          invalidChars: "Only alphanumerics and underscores are allowed",
          idTaken: "This ID is already taken",
        },
      },
    },
  },
  "zh-TW": {
    onboarding: {
      profile: {
        skipForNow: "稍後設定",
        title: "個人資料設定",
        subtitle: "請設定在社群中使用的 ID 與個人資料",
        userIdLabel: "使用者 ID",
        userIdPlaceholder: "your_id",
        userIdHint: "英數字與底線，3～20 個字元（無法變更）",
        displayNameLabel: "顯示名稱",
        displayNamePlaceholder: "暱稱",
        submit: "建立個人資料",
        idAvailable: "此 ID 可以使用 ✓",
        errors: {
          tooShort: "至少需要 3 個字元",
          tooLong: "請在 20 個字元以內",
          mustStartAlpha: "開頭必須是英文字母",
          invalidChars: "只能使用英數字與底線",
          idTaken: "此 ID 已被使用",
        },
      },
    },
  },
  ko: {
    onboarding: {
      profile: {
        skipForNow: "나중에 설정",
        title: "프로필 설정",
        subtitle: "커뮤니티에서 사용할 ID와 프로필을 설정해 주세요",
        userIdLabel: "사용자 ID",
        userIdPlaceholder: "your_id",
        userIdHint: "영문·숫자·밑줄, 3~20자 (변경 불가)",
        displayNameLabel: "표시 이름",
        displayNamePlaceholder: "닉네임",
        submit: "프로필 만들기",
        idAvailable: "사용할 수 있는 ID입니다 ✓",
        errors: {
          tooShort: "3자 이상이어야 합니다",
          tooLong: "20자 이내로 해 주세요",
          mustStartAlpha: "첫 글자는 영문이어야 합니다",
          invalidChars: "영문·숫자·밑줄만 사용할 수 있습니다",
          idTaken: "이미 사용 중인 ID입니다",
        },
      },
    },
  },
  id: {
    onboarding: {
      profile: {
        skipForNow: "Atur nanti",
        title: "Pengaturan profil",
        subtitle: "Atur ID dan profil Anda untuk komunitas",
        userIdLabel: "ID pengguna",
        userIdPlaceholder: "your_id",
        userIdHint: "Huruf, angka & garis bawah, 3–20 karakter (tidak bisa diubah)",
        displayNameLabel: "Nama tampilan",
        displayNamePlaceholder: "Nama panggilan",
        submit: "Buat profil",
        idAvailable: "ID ini tersedia ✓",
        errors: {
          tooShort: "Minimal 3 karakter",
          tooLong: "Maksimal 20 karakter",
          mustStartAlpha: "Harus diawali huruf",
          invalidChars: "Hanya huruf, angka, dan garis bawah",
          idTaken: "ID ini sudah dipakai",
        },
      },
    },
  },
  es: {
    onboarding: {
      profile: {
        skipForNow: "Configurar más tarde",
        title: "Configuración del perfil",
        subtitle: "Configura tu ID y tu perfil para la comunidad",
        userIdLabel: "ID de usuario",
        userIdPlaceholder: "your_id",
        userIdHint: "Letras, números y guion bajo, 3–20 caracteres (no se puede cambiar)",
        displayNameLabel: "Nombre visible",
        displayNamePlaceholder: "Apodo",
        submit: "Crear perfil",
        idAvailable: "Este ID está disponible ✓",
        errors: {
          tooShort: "Debe tener 3 caracteres o más",
          tooLong: "Debe tener 20 caracteres o menos",
          mustStartAlpha: "Debe empezar por una letra",
          invalidChars: "Solo se permiten letras, números y guiones bajos",
          idTaken: "Este ID ya está en uso",
        },
      },
    },
  },
  de: {
    onboarding: {
      profile: {
        skipForNow: "Später einrichten",
        title: "Profil einrichten",
        subtitle: "Richte deine ID und dein Profil für die Community ein",
        userIdLabel: "Benutzer-ID",
        userIdPlaceholder: "your_id",
        userIdHint: "Buchstaben, Ziffern & Unterstrich, 3–20 Zeichen (nicht änderbar)",
        displayNameLabel: "Anzeigename",
        displayNamePlaceholder: "Spitzname",
        submit: "Profil erstellen",
        idAvailable: "Diese ID ist verfügbar ✓",
        errors: {
          tooShort: "Mindestens 3 Zeichen",
          tooLong: "Höchstens 20 Zeichen",
          mustStartAlpha: "Muss mit einem Buchstaben beginnen",
          invalidChars: "Nur Buchstaben, Ziffern und Unterstriche erlaubt",
          idTaken: "Diese ID ist bereits vergeben",
        },
      },
    },
  },
  fr: {
    onboarding: {
      profile: {
        skipForNow: "Configurer plus tard",
        title: "Configuration du profil",
        subtitle: "Choisissez votre ID et votre profil pour la communauté",
        userIdLabel: "ID utilisateur",
        userIdPlaceholder: "your_id",
        userIdHint: "Lettres, chiffres et tiret bas, 3 à 20 caractères (non modifiable)",
        displayNameLabel: "Nom affiché",
        displayNamePlaceholder: "Pseudo",
        submit: "Créer le profil",
        idAvailable: "Cet ID est disponible ✓",
        errors: {
          tooShort: "3 caractères minimum",
          tooLong: "20 caractères maximum",
          mustStartAlpha: "Doit commencer par une lettre",
          invalidChars: "Seuls les lettres, chiffres et tirets bas sont autorisés",
          idTaken: "Cet ID est déjà pris",
        },
      },
    },
  },
});
